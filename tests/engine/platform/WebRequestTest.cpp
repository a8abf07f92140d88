/*
 * Fetches pages from a local test server and files from disk, and checks which addresses the
 * browser helper passes on. Fetch polls a request to its end and folds the outcome into one string
 * for comparing.
 */
#include "engine/platform/WebRequest.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Browser.h"
#include "support/HttpServer.h"

namespace engine {
namespace {

// Needs the test program to lie in the build folder's top level, beside the CMake cache.
const std::string kSomeFile = std::filesystem::read_symlink("/proc/self/exe").replace_filename("CMakeCache.txt");

/// The text, or "failed".
std::string Fetch(const std::string& address, WebLimits limits = {}) {
    WebRequest request(address, limits);
    while (!request.Poll()) std::this_thread::yield();
    // The text is added after "failed" so that a failed request which still holds partial text
    // does not compare equal.
    return request.error().empty() ? request.text() : "failed" + request.text();
}

TEST(WebRequest, FetchesPagesAndFilesWithinItsLimits) {
    HttpServer server;
    const std::string page = server.Serve("/page", "hello");
    EXPECT_EQ(Fetch(page), "hello");
    EXPECT_EQ(Fetch(server.Redirect("/moved", page)), "hello");
    EXPECT_NE(Fetch(kSomeFile), "failed");
    EXPECT_EQ(Fetch("file://" + kSomeFile), Fetch(kSomeFile));

    // The page has five bytes, one more than allowed.
    EXPECT_EQ(Fetch(page, {.bytes = 4}), "failed");
    EXPECT_EQ(Fetch(kSomeFile, {.bytes = 4}), "failed");
    EXPECT_EQ(Fetch(server.Stall("/stall"), {.seconds = 0.05}), "failed");
}

TEST(WebRequest, ReportsWhatCannotBeFetched) {
    // The temporary server is gone after this statement, which leaves an address where nobody
    // listens.
    const std::string closedPort = HttpServer().AddressOf("/");
    HttpServer server;
    for (const std::string& address :
         {closedPort, server.AddressOf("/missing"), server.Redirect("/sly", "file://" + kSomeFile),
          server.Redirect("/round", "/round"), std::string("file:///dev/zero"), std::string("ftp://x"),
          std::string()}) {
        EXPECT_EQ(Fetch(address), "failed") << address;
    }
}

TEST(Browser, OpensWebAddressesOnly) {
    std::vector<std::string> opened;
    Browser::SetOpener([&opened](const std::string& address) { opened.push_back(address); });
    for (const char* address : {"", "test", "file:///etc/passwd", "--help", "http://", "https://a.example/ b",
                                "https://a.example/\n", "HTTPS://a.example/?q=1&r=2"}) {
        Browser::Open(address);
    }
    // The opener refers to the local list, so it has to be removed before the test returns.
    Browser::SetOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{"HTTPS://a.example/?q=1&r=2"});
}

}  // namespace
}  // namespace engine
