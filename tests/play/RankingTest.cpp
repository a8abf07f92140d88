/*
 * Feeds replies straight into the rank screen's listener and reads back the table, the banners and
 * what the player stores. Good replies are built as JSON by one helper, while another reduces the
 * visible cells to a short string. The later tests open a popup first, because what a reply or a
 * time-out may close or draw depends on what the player is waiting for.
 */
#include "support/MenuTest.h"
#include "ui/ranking/RankScreen.h"

using namespace engine;
using testing::IsEmpty;

namespace {

using Result = RankScreen::PullListResult;

class Ranking : public MenuTest {
protected:
    void SetUp() override {
        OpenMenu();
        Tap("Ranking");
    }

    static RankScreen& screen() { return *Scene::FindFirst<RankScreen>(); }

    /// The player's own row at rank 250, and that many leaders.
    static std::string Rows(int leaders) {
        // Index 0 becomes the player's row with rank 250 and score 9000; leader n gets rank n and
        // score 9000 - n. The user info is a JSON string inside the row, hence the inner dump.
        // Rows(2) therefore sends three rows.
        Json rows = Json::array();
        for (int rank = 0; rank <= leaders; ++rank) {
            const Json info{{"nick", "N" + std::to_string(rank)}, {"c", "DE"}, {"g", 77}};
            rows.push_back({{"r", rank == 0 ? 250 : rank}, {"s", 9000 - rank}, {"i", info.dump()}});
        }
        return rows.dump();
    }

    /// The table from the top: "H" for a heading and "r" for a row.
    static std::string Table() {
        std::string cells;
        // Inactive cells are skipped, so cells left over from a longer table do not count. A cell
        // with a Medal descendant is taken for a row.
        for (const Ref<Node>& cell : Scene::Find("View/Rows")->children()) {
            if (cell->activeSelf()) cells += cell->Find("Medal") ? 'r' : 'H';
        }
        return cells;
    }
};

TEST_F(Ranking, RowsFillTheTableAndLaterRepliesReplaceThem) {
    EXPECT_TRUE(Shows("No results yet"));
    screen().PullListListener(Rows(2));
    EXPECT_EQ(Table(), "Hrr");
    screen().PullListListener(Rows(30));
    // Of thirty leaders twenty are shown, with headings before ranks 1, 4 and 11. The player's own
    // row is not among them.
    EXPECT_EQ(Table(), "HrrrHrrrrrrrHrrrrrrrrrr");
    screen().PullListListener(Rows(4));
    EXPECT_EQ(Table(), "HrrrHr");
    EXPECT_TRUE(Shows("200+"));
    EXPECT_FALSE(Shows("No results yet"));
    EXPECT_EQ(player().weeklyHighestScore(), 9000);
    // A score that came from the server must not mark the player's data as changed.
    EXPECT_FALSE(player().dirty());

    Tap("MedalsTab");
    EXPECT_TRUE(Shows("77"));
    Tap("ScoresTab");

    // Neither entry makes a row. Filling twice shows that the own row is replaced and does not
    // pile up.
    for (int fill = 0; fill < 2; ++fill) screen().PullListListener(R"([3, {"i": "{}"}])");
    EXPECT_EQ(Table(), "");
    EXPECT_EQ(Scene::Find("Scores/Own")->childCount(), 1);
    EXPECT_TRUE(Shows("--:--:-- LEFT"));
}

TEST_F(Ranking, ABadReplyGivesItsBannerAndStoresNothing) {
    // A status with a message shows that message, and one without counts as bad data. In the last
    // two cases a usable score comes with a broken field, which must reject the whole reply.
    const struct {
        std::string reply;
        Result result;
        std::string banner;
    } cases[] = {
        {"", Result::NetError, "Net Error"},
        {"[]", Result::DataError, "Data Error."},
        {R"({"status": 1, "msg": "Run first"})", Result::NoData, "Run first"},
        {R"({"status": 5})", Result::DataError, "Data Error."},
        {R"({"status": 5, "msg": "Closed"})", Result::ServerError, "Closed"},
        {R"([{"s": 5, "i": "{\"nick\": \"Me\"}"}, {"r": "first"}])", Result::DataError, "Data Error."},
        {R"([{"s": 5, "i": "{\"nick\": \"Me\", \"g\": []}"}])", Result::DataError, "Data Error."},
    };
    const std::string before = player().topRunData().ToUserInfo();
    for (const auto& [reply, result, banner] : cases) {
        SCOPED_TRACE(reply);
        screen().PullListListener(reply);
        Do("step 60");
        EXPECT_EQ(screen().result, result);
        EXPECT_TRUE(Shows(banner));
        // The banner has to be gone before the next case, since neighbouring cases can expect the
        // same text.
        Wait(5);
    }
    EXPECT_EQ(player().topRunData().ToUserInfo(), before);
    EXPECT_EQ(player().topRunData().pendingTopRun.GetCount(), 0);
    EXPECT_EQ(player().weeklyHighestScore(), 0);
}

TEST_F(Ranking, TheWaitEndsByTimeOutByAPressOrByTheReply) {
    Do("open RankLoadingPopup");
    screen().CloseLoadingPopupAfter(0.2);
    Settle();
    EXPECT_THAT(Popups(), IsEmpty());

    Do("open RankLoadingPopup");
    Tap("Blocker");
    screen().PullListListener(Rows(2));
    // The reply is still stored, the player's row and two leaders making three, though nothing is
    // drawn.
    EXPECT_EQ(player().topRunData().pendingTopRun.GetCount(), 3);
    EXPECT_EQ(Table(), "") << "the player had stopped waiting";

    Do("open RankLoadingPopup");
    // The time-out is far off, so it must be the reply that closes the popup.
    screen().CloseLoadingPopupAfter(30);
    screen().PullListListener(Rows(2));
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Table(), "Hrr");
}

TEST_F(Ranking, ALateReplyOrTimeOutSparesAnotherPopup) {
    Do("open SecretPopup");
    screen().CloseLoadingPopupAfter(0.2);
    Settle();
    screen().CloseLoadingPopupAfter(30);
    screen().PullListListener(Rows(2));
    EXPECT_EQ(Popups(), Names{"SecretPopup"});
}

}  // namespace
