#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A real HTTP server on a free loopback port. A path that it was not told of is answered with 404.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();

    /// Each returns the path's full address.
    std::string Serve(const std::string& path, const std::string& body);
    std::string Redirect(const std::string& path, const std::string& target);
    /// The connection is taken, and never answered.
    std::string Stall(const std::string& path);
    std::string AddressOf(const std::string& path) const;

    int RequestsFor(const std::string& path);

private:
    std::string Answer(const std::string& path, std::string response);
    void Run();
    void Respond(int connection);

    int listener;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, std::string> responses;
    std::map<std::string, int> requests;
    std::vector<int> stalled;
    std::thread thread;
};
