#pragma once

#include <string>

/// A car advertisement picture on the SD card (its stored name under a key prefix + the server language) and
/// its download again on a worker thread.
class BoxAdImage {
public:
    enum class State { None, Valid, Missing };

    /// None: no name stored (or one that leads outside the image folder). Missing: no file, or a file that was no
    /// valid image and has been deleted. Valid: file holds a complete image. file receives the path.
    static State check(const std::string& keyPrefix, std::string& file);
    /// Downloads the stored name again on a worker: the server path is the name with every "car_ad" replaced by
    /// "car_ad/<BaseWidth>_<BaseHeight>". Everything the worker needs is captured here; when it has written the
    /// file it stores the name under doneKey (unless empty). Answers whether a worker started.
    static bool reDownload(const std::string& keyPrefix, const std::string& doneKey);

    BoxAdImage() = delete;
};
