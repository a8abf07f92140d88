/*
 * Answers HTTP requests from a table of ready-made responses, one connection at a time on its own
 * thread. The test's thread fills the table and reads the request counts while the server thread
 * looks paths up and counts them, so both sides take the mutex. Serve, Redirect and Stall differ
 * just in the response they store, and a later call for the same path replaces the earlier one.
 */
#include "support/HttpServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Error.h"
#include "engine/core/Text.h"

namespace {

// The head may carry further header lines after the status, which is how Redirect adds its
// Location.
std::string Response(std::string_view head, std::string_view body = {}) {
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", head, body.size(), body);
}

std::string ReadPath(int connection) {
    std::string request;
    // Reading stops at the blank line that ends the headers, or when the client closes. In "GET
    // /picture HTTP/1.1" the second word is the path.
    for (char letter = 0; !request.ends_with("\r\n\r\n") && read(connection, &letter, 1) == 1;) request += letter;
    const std::vector<std::string> words = engine::Split(request, ' ');
    return words.size() > 1 ? words[1] : "";
}

}  // namespace

HttpServer::HttpServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // HTTP clients that honour this variable then connect directly, even where a proxy is set.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at 0, so the system picks a free one, and getsockname below writes it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, general, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, general, &size) != 0) {
        throw engine::Error("no loopback port could be had");
    }
    port = ntohs(address.sin_port);
    thread = std::thread(&HttpServer::Run, this);
}

HttpServer::~HttpServer() {
    // The shutdown makes the waiting accept fail, which ends Run; without it the join would never
    // return. After the join no other thread uses the listener or the stalled list.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
    for (const int connection : stalled) close(connection);
}

std::string HttpServer::Serve(const std::string& path, const std::string& body) {
    return Answer(path, Response("200 OK", body));
}

std::string HttpServer::Redirect(const std::string& path, const std::string& target) {
    return Answer(path, Response("302 Found\r\nLocation: " + target));
}

std::string HttpServer::Stall(const std::string& path) { return Answer(path, ""); }

std::string HttpServer::AddressOf(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

int HttpServer::RequestsFor(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return requests[path];
}

std::string HttpServer::Answer(const std::string& path, std::string response) {
    const std::scoped_lock lock(mutex);
    responses[path] = std::move(response);
    return AddressOf(path);
}

void HttpServer::Run() {
    for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0;) Respond(connection);
}

void HttpServer::Respond(int connection) {
    const std::string path = ReadPath(connection);
    const std::scoped_lock lock(mutex);
    // Counted before the lookup, so requests that stall or get a 404 count as well.
    ++requests[path];
    const std::string response = responses.contains(path) ? responses[path] : Response("404 Not Found");
    // Empty text is the mark left by Stall, as Response always writes a status line. The
    // connection stays open until the server is destroyed.
    if (response.empty()) {
        stalled.push_back(connection);
        return;
    }
    // Without the flag, a client that has already hung up would raise SIGPIPE and end the test
    // process.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    close(connection);
}
