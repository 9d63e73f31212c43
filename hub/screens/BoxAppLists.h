#pragma once

/// The screens' way to refresh the app-list cache of BoxDBModel: the cache it fills is released when the library
/// unloads, so no list outlives the program.
class BoxAppLists {
public:
    /// BoxDBModel::updateAppList. Engine thread.
    static void refresh();

    BoxAppLists() = delete;
};
