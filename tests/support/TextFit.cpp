/*
 * Measures visible labels against their own boxes and against their parents, and turns each misfit
 * into a line of text that becomes one test failure. The walk starts at the screen and again at
 * the pop-up layer, adding to the same list.
 */
#include "support/TextFit.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/ui/Label.h"

namespace testsupport {

void collectMisfits(const platform::ui::Component& c, const std::string& where,
                    std::vector<std::string>& misfits) {
    if (!c.visible()) {
        return;
    }
    // Allows for rounding in the layout: in a box of 100, a text 100.4 wide passes and one 100.6
    // wide is reported.
    constexpr float SLACK = 0.5f;
    const auto* label = dynamic_cast<const platform::ui::Label*>(&c);
    if (label && !label->text().empty()) {
        std::ostringstream misfit;
        if (label->textWidth() > label->width() + SLACK) {
            misfit << where << ": \"" << label->text() << "\" is " << label->textWidth()
                   << " wide in a box of " << label->width();
        } else if (const auto* parent = label->parent();
                   parent &&
                   (label->x() < -SLACK || label->x() + label->width() > parent->width() + SLACK)) {
            misfit << where << ": \"" << label->text() << "\" has its box at " << label->x()
                   << " to " << label->x() + label->width() << " in a parent " << parent->width()
                   << " wide";
        }
        if (!misfit.str().empty()) {
            misfits.push_back(misfit.str());
        }
    }
    for (const auto& child : c.children()) {
        collectMisfits(*child, where, misfits);
    }
}

void expectTextsFit(GameHarness& h, const platform::ui::Component& screen,
                    const std::string& where) {
    // Widths and positions are read only after this layout pass, otherwise they could be out of
    // date.
    h.stage().validate();
    std::vector<std::string> misfits;
    collectMisfits(screen, where, misfits);
    collectMisfits(h.stage().popUpLayer(), where, misfits);
    for (const auto& misfit : misfits) {
        ADD_FAILURE() << misfit;
    }
}

}  // namespace testsupport
