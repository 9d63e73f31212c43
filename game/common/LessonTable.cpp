/*
 * Holds the fixed data of the nine lessons and turns a lesson index into its row or a new
 * controller, and an ad rule into banner codes. A row's position in the array, its index field and
 * its case in newController() must agree, because the shell fetches rows by position, walks the
 * ring by the index field and builds by case. The rows are constant and static, so references from
 * get() stay valid for the whole run.
 */
#include "game/common/LessonTable.h"

#include "framework/resource/LMValue.h"
#include "game/lessons/DeIncrease/DeIncreaseController.h"
#include "game/lessons/Eat/EatController.h"
#include "game/lessons/HorizontalVertical/HorizontalVerticalController.h"
#include "game/lessons/MagicLamp/MagicLampController.h"
#include "game/lessons/NewOld/NewOldController.h"
#include "game/lessons/ShortLong/ShortLongController.h"
#include "game/lessons/StraightCurve/StraightCurveController.h"
#include "game/lessons/ThickThin/ThickThinController.h"
#include "game/lessons/WidthNarrow/WidthNarrowController.h"
#include "game/menu/WelcomeController.h"

#include <cassert>

namespace {

// Latch numbers do not follow the menu order.
const LessonInfo kLessons[LessonTable::Count] = {
    {0, "EatController", "eatLayer", "eatScene/eatValue.xml", "eatScene/girlAnim.xml", "sceneSound2", "eatSound",
     "hungry_full.mp3", 1, "button.btn_restart", "eatScene/eatBg.png"},
    {1, "MagicLampController", "magicLayer", "magicLamp/magicLampValue.xml", "magicLamp/magicLampAnim.xml",
     "sceneSound9", "mlSound", "ml.mp3", 3, "button.btn_restart", "magicLampScene/magicLampBg.png"},
    {2, "WidthNarrowController", "widthNarrowLayer", "widthNarrow/wnValue.xml", "widthNarrow/wnAnim.xml", "sceneSound6",
     "wnSound", "wn.mp3", 1, "button.btn_restart", "widthNarrow/wnBg1.png"},
    {3, "HorizontalVerticalController", "horizontalVercalLayer", "horizontalVertical/hvValue.xml",
     "horizontalVertical/hvAnim.xml", "sceneSound7", "hvSound", "hv.mp3", 2, "button.btn_setRes",
     "horizontalVerticalScene/hvBlueBg.png"},
    {4, "StraightCurveController", nullptr, "straightCurve/scValue.xml", "straightCurve/scAnim.xml", "sceneSound5",
     "scSound", "sc.mp3", 3, "button.btn_restart", "straightCurveScene/scBg.png"},
    {5, "ThickThinController", "ThickThinLayer", "thickthin/thickThinValue.xml", "thickthin/thickThinAnim.xml",
     "sceneSound8", "plySound", "ply.mp3", 3, "button.btn_restart", "thickThinScene/thickThinBg.png"},
    {6, "NewOldController", "newOldLayer", "newOld/noValue.xml", "newOld/noAnim.xml", "sceneSound4", "noSound",
     "no.mp3", 3, "button.btn_restart", "newOldScene/noBg.png"},
    {7, "DeIncreaseController", "deincreaseLayer", "DeIncrease/DeIncreaseValue.xml", "DeIncrease/DeIncreaseAnim.xml",
     "sceneSound1", "de_inSound", "de_increase.mp3", 1, "button.btn_restart", "DeIncreaseScene/blg.png"},
    {8, "ShortLongController", "shortLongLayer", "shortLongScene/shortLongValue.xml", "shortLongScene/monkeyAnim.xml",
     "sceneSound3", "long_shortSound", "long_short.mp3", 3, "button.btn_restart", "shortLongScene/blg/blg_1.png"},
};

} // namespace

// In C++ the remainder keeps the sign of the dividend, so a negative one is lifted by nine: -1
// becomes 8, -10 leaves -1 and also becomes 8, while 10 gives 1.
const LessonInfo& LessonTable::get(int index) {
    index %= Count;
    if (index < 0) index += Count;
    return kLessons[index];
}

// Unlike get(), the index is not wrapped: 9 gives null, which LessonScene takes as no switch.
lorimat::LMController* LessonTable::newController(int index) {
    switch (index) {
    case 0:
        return new EatController;
    case 1:
        return new MagicLampController;
    case 2:
        return new WidthNarrowController;
    case 3:
        return new HorizontalVerticalController;
    case 4:
        return new StraightCurveController;
    case 5:
        return new ThickThinController;
    case 6:
        return new NewOldController;
    case 7:
        return new DeIncreaseController;
    case 8:
        return new ShortLongController;
    default:
        return nullptr;
    }
}

lorimat::LMController* LessonTable::newMenuController() {
    return new WelcomeController;
}

bool LessonAd::isBigDesign() {
    // Widened to long long so that the product cannot overflow int. 1024 x 768 is exactly 786432
    // and counts as big; 960 x 640 is 614400 and does not.
    long long width = lorimat::LMValue::getInt("BaseWidth");
    long long height = lorimat::LMValue::getInt("BaseHeight");
    return width * height >= 786432;
}

// For a 960 x 640 design rules 1, 2 and 3 give 0, 0 and 2; for 1024 x 768 they give 2, 5 and 2.
int LessonAd::layout(int rule) {
    switch (rule) {
    case 1:
        return isBigDesign() ? 2 : 0;
    case 2:
        return isBigDesign() ? 5 : 0;
    case 3:
        return 2;
    default:
        // The negated literal is false, so an unknown rule stops a build with asserts; with NDEBUG
        // it falls back to 0.
        assert(!"unknown ad rule");
        return 0;
    }
}

// Here rule 3 depends on the design size, while rules 1 and 2 give 1 for both.
int LessonAd::size(int rule) {
    switch (rule) {
    case 1:
    case 2:
        return 1;
    case 3:
        return isBigDesign() ? 1 : 0;
    default:
        assert(!"unknown ad rule");
        return 0;
    }
}
