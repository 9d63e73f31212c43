#pragma once

#include "framework/core/LMController.h"
#include "game/common/LessonTable.h"

#include <string>
#include <vector>

namespace lorimat {
class LMMediator;
}

/// The controller shape every lesson shares, driven by its row of the lesson table: preload "buttonValue.xml",
/// the lesson's value and animation files and textures; an LMLayer view; the lesson model as the named mediator;
/// unused textures unloaded on exit; the banner of the lesson's ad rule.
/// A lesson's own controller derives from this, names its textures and makes its model.
class LessonController : public lorimat::LMController {
public:
    explicit LessonController(int lessonIndex);

    const LessonInfo& lesson() const { return LessonTable::get(lessonIndex_); }

    void onPreLoad() override;
    lorimat::LMView* View() override;
    void startup() override;
    void onResUnload() override;
    int getAdLayout() override;
    int getAdSize() override;

protected:
    /// Sheets and images loaded with the release-at-scene-exit flag, in this order.
    virtual std::vector<std::string> textures() const;
    /// The lesson model on getView(), autoreleased as models are; addMediator retains it.
    virtual lorimat::LMMediator* createModel() = 0;

private:
    int lessonIndex_;
};
