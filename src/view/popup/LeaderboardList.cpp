/*
 * Shows the entries of a local leaderboard as numbered rows in a modal pop-up. The leaderboard's
 * showRequested signal leads to show(), which refills the collection behind the list and adds the
 * pop-up unless it is already there. The close button, BACK and the destructor all go through
 * close(). The shown_ flag pairs each adding with one removal.
 */
#include "view/popup/LeaderboardList.h"

#include "platform/ui/BackKey.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/TouchEvent.h"
#include "platform/ui/VerticalLayout.h"
#include "view/ScreenParts.h"
#include "view/skin/MenuText.h"
#include "view/skin/buttons/ButtonSkin.h"

namespace vellodrim {

namespace ui = platform::ui;

namespace {
constexpr float WIDTH = 420;
constexpr float HEIGHT = 560;
constexpr float ROW_WIDTH = 380;
constexpr float ROW_HEIGHT = 44;

// One line of the board: place, score and day.
class LeaderboardRowRenderer : public ui::ItemRenderer<LeaderboardList::Row> {
  public:
    LeaderboardRowRenderer() {
        setSize(ROW_WIDTH, ROW_HEIGHT);
        auto& stripe = add<ui::FilledRect>(ui::Color::rgb(0xfff1cc, 18));
        stripe.setRadius(8);
        stripe.setSize(ROW_WIDTH, ROW_HEIGHT - 4);
        // The labels are created as children of the row; the plain pointers only let setData()
        // reach them again.
        place_ = &add<ui::Label>();
        menuText::title(*place_, 20);
        place_->move(12, 8);
        score_ = &add<ui::Label>();
        menuText::value(*score_, 20);
        score_->setTextAlign(ui::TextAlign::Right);
        score_->setWidth(140);
        score_->move(70, 8);
        date_ = &add<ui::Label>();
        menuText::body(*date_, 15);
        date_->setTextAlign(ui::TextAlign::Right);
        date_->setWidth(150);
        date_->move(ROW_WIDTH - 162, 11);
        setInputEnabled(false);
    }
    void setData(const LeaderboardList::Row& row) override {
        ItemRenderer::setData(row);
        place_->text = std::to_string(row.place) + ".";
        score_->text = std::to_string(row.score);
        // Keeps at most the first ten characters. A shorter or empty text passes unchanged, as
        // substr() throws only when the start lies beyond the end.
        date_->text = row.date.substr(0, 10);
    }

  private:
    ui::Label* place_;
    ui::Label* score_;
    ui::Label* date_;
};
}  // namespace

LeaderboardList::LeaderboardList(std::shared_ptr<platform::services::LocalLeaderboard> leaderboard,
                                 ui::PopUpManager& popUps)
    : leaderboard_(std::move(leaderboard)), popUps_(popUps) {
    setName("leaderboardList");
    setSize(WIDTH, HEIGHT);
    auto& panel = ScreenParts::panel(*this, 0, 0, WIDTH, HEIGHT, true);
    auto title = ScreenParts::title(panel, 0, 16, WIDTH, 28);
    texts_.push_back(std::make_unique<ui::LocalizedText>(title->text, "leaderboard.title"));

    // The list displays this same collection, so show() only has to change its source and never
    // touches the provider.
    rows_ = std::make_shared<platform::ArrayCollection<Row>>();
    list_ = std::make_shared<ui::DataList<Row>>();
    list_->setSelectable(false);
    list_->setLayout(std::make_unique<ui::VerticalLayout>());
    list_->layout().setGap(4);
    list_->setItemRenderer([] { return std::make_shared<LeaderboardRowRenderer>(); });
    list_->setDataProvider(rows_);
    auto scroller = std::make_shared<ui::Scroller>();
    scroller->setName("leaderboardScroller");
    scroller->setViewport(list_);
    // The viewport is 410 high from y = 64 and so ends at 474, 12 above the close button at 486. A
    // change to the button's place or size needs the 150 adjusted too.
    scroller->setSize(ROW_WIDTH, HEIGHT - 150);
    scroller->move((WIDTH - ROW_WIDTH) / 2, 64);
    panel.addChild(scroller);
    emptyLabel_ = ScreenParts::caption(panel, 0, HEIGHT / 2 - 30, WIDTH, 18);
    emptyLabel_->setName("leaderboardEmpty");
    menuText::body(*emptyLabel_, 18);
    texts_.push_back(std::make_unique<ui::LocalizedText>(emptyLabel_->text, "leaderboard.empty"));

    auto& closeBtn = panel.add<ui::Button>();
    closeBtn.setName("leaderboardCloseBtn");
    closeBtn.setSkin(std::make_shared<ButtonSkin>());
    closeBtn.setSize(200, 56);
    closeBtn.move((WIDTH - 200) / 2, HEIGHT - 74);
    texts_.push_back(std::make_unique<ui::LocalizedText>(closeBtn.label, "leaderboard.close"));
    connections_ +=
        closeBtn.addEventListener(ui::TouchEvent::CLICK, [this](platform::Event&) { close(); });
    // On show BACK closes the list, as on a phone, and goes no further: the screen beneath
    // stays as it is.
    connections_ += ui::closeOnBack(*this, [this] { close(); });

    // Whoever wants a board shown asks the leaderboard service and needs no reference to this
    // pop-up.
    connections_ +=
        leaderboard_->showRequested.connect([this](const std::string& id) { show(id); });
}

LeaderboardList::~LeaderboardList() {
    // Does nothing unless the list is shown. popUps_ is a reference, so the manager must still
    // exist if it is.
    close();
}

void LeaderboardList::show(const std::string& leaderboardId) {
    std::vector<Row> rows;
    int place = 0;
    for (const auto& entry : leaderboard_->entries(leaderboardId)) {
        // Places follow the order in which entries() returns them, with no sorting here. Equal
        // scores still get separate places: 500, 500 and 300 become 1, 2 and 3.
        rows.push_back({++place, entry.score, entry.date});
    }
    rows_->setSource(std::make_shared<std::vector<Row>>(std::move(rows)));
    // Comes after setSource(), since it reads the new length.
    emptyLabel_->setVisible(rows_->length() == 0);
    // Starts each board at its top, even if the previous one was left scrolled down.
    list_->verticalScrollPosition = 0;
    // A request while the list is on show only swaps the rows; adding the pop-up again would leave
    // two additions for one removal.
    if (!shown_) {
        shown_ = true;
        // shared_from_this() requires a shared_ptr owner, so show() cannot do its work during
        // construction.
        popUps_.addPopUp(std::static_pointer_cast<ui::Component>(shared_from_this()), true);
        popUps_.centerPopUp(*this);
    }
}

void LeaderboardList::close() {
    if (shown_) {
        // Cleared before the removal, so a close() reached again from within removePopUp() finds
        // nothing to do.
        shown_ = false;
        popUps_.removePopUp(*this);
    }
}

}  // namespace vellodrim
