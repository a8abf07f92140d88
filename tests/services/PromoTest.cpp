/*
 * Checks the promotion picture from the version file to the screen, against a local HTTP server.
 * Visit plays one launch: it restarts the engine, serves a version file, runs the loading routine
 * to its end and measures what is shown. The data folder outlives each restart, so the saved
 * version and the cached picture carry over from one visit to the next, and the order of visits
 * matters. The last test runs the downloader by itself.
 */
#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "services/promo/ImageDownloader.h"
#include "services/promo/Loadingi.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

constexpr const char* kStore = "https://store.example/game";

std::string Png(int side) { return Image::Filled(side, side, kWhite).EncodePng(); }

class Promo : public EngineTest {
protected:
    /// Starts the game anew with that version file. Gives the width of the picture shown, or 0.
    int Visit(const std::string& version, const std::string& picture, const std::string& store = kStore) {
        // The engine goes but the data folder and the server stay, so a second visit in a test
        // acts as a returning player.
        Restart();
        Node& promo = Load(R"(
            Loadingi: {image: Front, image1: Back}
            children: [{name: Front, Picture: {}}, {name: Back, Picture: {}}])");
        // The version goes in unquoted, so a caller can pass a number, a quoted string such as
        // "0", or a stray brace that breaks the JSON.
        const std::string file =
            fmt::format(R"({{"VersionCode": {}, "imgurl": "{}", "googleplayurl": "{}"}})", version, picture, store);
        const Routine loading = promo.Get<Loadingi>()->LoadingMainIp(server.Serve("/version", file));
        while (loading) Step();

        const std::shared_ptr<Texture> shown = promo.child(0).Get<Picture>()->texture;
        // Both widgets must hold the same texture object, or both none.
        EXPECT_EQ(promo.child(1).Get<Picture>()->texture, shown);
        return shown ? shown->width() : 0;
    }

    std::string cache() const { return data.path() + "/ad.png"; }

    HttpServer server;
};

TEST_F(Promo, EachVersionIsDownloadedOnceAndAgainIfItsCacheIsLost) {
    const std::string picture = server.Serve("/picture", Png(20));
    EXPECT_EQ(Visit("0", picture), 20);
    server.Serve("/picture", Png(30));
    // The server now offers a picture 30 wide, so a width of 20 proves that the cached one was
    // used. It also shows that a quoted "0" counts as the same version as the number 0.
    EXPECT_EQ(Visit("\"0\"", picture), 20);
    EXPECT_EQ(server.RequestsFor("/picture"), 1);
    EXPECT_EQ(Visit("7", picture), 30);

    WriteFile(cache(), "damaged");
    EXPECT_EQ(Visit("7", picture), 30);
    // One request for version 0, one for version 7, and one more after the cache was damaged.
    EXPECT_EQ(server.RequestsFor("/picture"), 3);

    std::string opened;
    Browser::SetOpener([&opened](const std::string& address) { opened = address; });
    SceneInstance<Loadingi>()->GoTo_GooglePlay();
    EXPECT_EQ(opened, kStore);
}

TEST_F(Promo, ABadAnswerLeavesThePicturesTheVersionAndTheCacheAlone) {
    const std::string good = server.Serve("/picture", Png(20));
    Visit("7", good);
    // The first visit leaves version 7 and a valid cached picture, the state that every bad answer
    // below must leave as it is.
    const std::optional<std::string> cached = ReadFile(cache());

    // Most rows claim version 8, so that they don't match the saved 7. The two rows that point at
    // the cache name a real picture: were local paths accepted, the width would be 20 and not 0.
    // In the store row the picture is good, so a bad store address alone must spoil the whole
    // answer.
    const std::array<std::string, 3> answers[] = {
        {"8", server.Serve("/page", "<html>"), kStore},
        {"8", server.AddressOf("/missing"), kStore},
        {"8", "file://" + cache(), kStore},
        {"8", cache(), kStore},
        {"8", good, "file:///bin/sh"},
        {"8", server.Serve("/huge", JpegClaiming(WebRequest::kLargestPictureSide + 1)), kStore},
        {"8.5", good, kStore},
        {"}", good, kStore},
    };
    for (const auto& [version, picture, store] : answers) {
        SCOPED_TRACE(fmt::format("{} {} {}", version, picture, store));
        EXPECT_EQ(Visit(version, picture, store), 0);
        EXPECT_EQ(Preferences::GetInt("netVersion"), 7);
        EXPECT_EQ(ReadFile(cache()), cached);
        EXPECT_FALSE(Loadingi::urlGooglePlay->starts_with("file"));
    }
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("2049 by 2049 is refused")));
}

TEST_F(Promo, TheDownloaderReportsOnceAndGivesUpOnAStallEvenWhilePaused) {
    // Game time stands still from here on, so the timeout below has to run on real time.
    Time::setScale(0);
    const auto download = [this](const std::string& address, double timeout) {
        std::vector<bool> reports;
        // Each call of the callback adds an entry, so comparing whole vectors also catches a
        // second report.
        ImageDownloader downloader(
            address, [&reports](bool success, ImageDownloader&) { reports.push_back(success); }, timeout);
        // The routine is stepped by hand, with one engine frame after each step that leaves it
        // unfinished.
        for (const Routine routine = downloader.Download(); routine.Step();) Step();
        return reports;
    };
    EXPECT_EQ(download(server.Serve("/picture", Png(20)), 0), std::vector{true});
    // A valid picture can fail too: 8 by 8 is turned down where 20 by 20 passes.
    EXPECT_EQ(download(server.Serve("/tiny", Png(8)), 0), std::vector{false});
    EXPECT_EQ(download(server.Serve("/page", "<html>"), 0), std::vector{false});
    EXPECT_EQ(download(server.Serve("/huge", JpegClaiming(WebRequest::kLargestPictureSide + 1)), 0),
              std::vector{false});
    // With an empty address the routine ends without calling back at all.
    EXPECT_EQ(download("", 0), std::vector<bool>{});

    const double start = Time::realNow();
    EXPECT_EQ(download(server.Stall("/stall"), 5), std::vector{false});
    EXPECT_NEAR(Time::realNow() - start, 5, 0.05);
}

}  // namespace
