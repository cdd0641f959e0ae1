/*
 * Exercises the game services over loopback, through a ServicesServer and a RemoteServices client,
 * or on a ServicesStore directly where the transport does not matter. The fixture gives each test
 * a fresh folder with two accounts and a path for the database, so a server, a store and a child
 * process opened in turn share one file. An account has to sign in before its other requests are
 * accepted. The later tests turn to limits: request rates, sizes, idle peers, certificates and a
 * kill amid commits.
 */
#include "server/services/ServicesServer.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <nlohmann/json.hpp>

#include "platform/game_services/RemoteServices.h"
#include "platform/game_services/store/Database.h"
#include "playtest/TemporaryFolder.h"
#include "support/ChildProgram.h"
#include "support/FewOpenFiles.h"

using Json = nlohmann::json;
using Status = ServicesEndpoint::Status;

namespace {

std::uint16_t PortOf(const ServicesServer& server) {
    return static_cast<std::uint16_t>(std::stoi(server.url().substr(server.url().rfind(':') + 1)));
}

/// A peer that speaks HTTP by hand, from another address than the game's.
class Intruder {
public:
    // Port 0 lets the kernel pick a free one for the bind, which has to come before connect to set
    // the address that the server sees. Fatal assertions cannot be used in a constructor, so after
    // a failed bind the code still goes on to connect.
    explicit Intruder(const ServicesServer& server) {
        const sockaddr_in own{AF_INET, 0, {inet_addr("127.0.0.2")}, {}};
        const sockaddr_in remote{AF_INET, htons(PortOf(server)), {inet_addr("127.0.0.1")}, {}};
        EXPECT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&own), sizeof(own)), 0);
        EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&remote), sizeof(remote)), 0);
    }
    ~Intruder() { close(descriptor); }

    /// False once the server has hung up.
    bool Send(std::string_view text) const { return send(descriptor, text.data(), text.size(), MSG_NOSIGNAL) > 0; }

    // MSG_WAITALL keeps reading until the server closes the connection or 1 MiB has arrived, not
    // just until the first segment. An error returns -1, which max turns into 0, so a failed read
    // gives an empty string.
    [[nodiscard]] std::string Reply() const {
        std::string reply(1 << 20, '\0');
        reply.resize(std::max<ssize_t>(recv(descriptor, reply.data(), reply.size(), MSG_WAITALL), 0));
        return reply;
    }

private:
    // Opened by its initializer, and so before the constructor's body binds it.
    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

struct Services : testing::Test {
    // Each call returns a new value that names the same database file, so a test can change its
    // copy without affecting later calls.
    [[nodiscard]] ServicesServer::Options Options() const { return {.store = {.databaseFile = folder.path() + "/db"}}; }

    // The store takes only Base64 as content, so the tests use runs of one letter whose length is
    // a multiple of four, such as "AAAA".
    static Json Snapshot(const std::string& content, int secondsPlayed = 0) {
        return {{"name", "slot"}, {"description", "d"}, {"secondsPlayed", secondsPlayed}, {"content", content}};
    }

    // Takes the endpoint by its base class, so the same check works over HTTP and straight on a
    // store. A player without a snapshot gets empty content; an answer that lacks the field makes
    // at() throw, which fails the test.
    static std::string ReadSnapshot(ServicesEndpoint& endpoint, const Account& account) {
        return Json::parse(endpoint.Send({"read-snapshot", account, R"({"name": "slot"})"}).body).at("content");
    }

    // Has to stay ahead of the accounts: members are initialised in order, and both account files
    // are created in this folder.
    TemporaryFolder folder;
    const Account ada = Account::LoadOrCreate(folder.path() + "/ada", "Ada");
    const Account bob = Account::LoadOrCreate(folder.path() + "/bob", "Bob");
};

}  // namespace

TEST_F(Services, TwoPlayersShareABoardButNotTheirSnapshots) {
    const ServicesServer server(Options());
    RemoteServices remote(server.url(), {});
    // Bob's 9 is followed by a 2, which must not lower his place, as a board keeps the best score
    // of each player. His second sign-in has to succeed like the first.
    for (const auto& [account, score] : {std::pair{ada, 7}, {bob, 9}, {bob, 2}}) {
        ASSERT_EQ(remote.Send({"sign-in", account}).status, Status::Ok);
        // The board's name holds a quote and an SQL statement. It has to be stored as plain text,
        // or the reports and the query that follow would fail.
        const Json report{{"board", "x'; DROP TABLE scores; --"}, {"score", score}};
        ASSERT_EQ(remote.Send({"report-score", account, report.dump()}).status, Status::Ok);
    }
    EXPECT_EQ(
        Json::parse(remote.Send({"scores", ada, R"({"board": "x'; DROP TABLE scores; --"})"}).body),
        Json::parse(R"({"rows": [{"rank": 1, "name": "Bob", "score": 9}, {"rank": 2, "name": "Ada", "score": 7}]})"));

    // A commit replaces the snapshot if it has at least as many seconds played. BBBB with 5
    // replaces AAAA with 5, while CCCC with 4 is answered with Ok and yet leaves BBBB in place.
    for (const Json& commit : {Snapshot("AAAA", 5), Snapshot("BBBB", 5), Snapshot("CCCC", 4)}) {
        ASSERT_EQ(remote.Send({"commit-snapshot", ada, commit.dump()}).status, Status::Ok);
    }
    EXPECT_EQ(ReadSnapshot(remote, ada), "BBBB");
    EXPECT_EQ(ReadSnapshot(remote, bob), "");
}

TEST_F(Services, ABoardShowsTheBestSixThenThePlayersOwnRow) {
    const ServicesServer server(Options());
    RemoteServices remote(server.url(), {});
    std::vector<Account> players;
    // P1 to P8 score 10 to 80, so the ranks run against the order of the sign-ins.
    for (int n = 1; n <= 8; ++n) {
        const std::string name = "P" + std::to_string(n);
        players.push_back(Account::LoadOrCreate(folder.path() + "/" + name, name));
        ASSERT_EQ(remote.Send({"sign-in", players.back()}).status, Status::Ok);
        const Json report{{"board", "b"}, {"score", 10 * n}};
        ASSERT_EQ(remote.Send({"report-score", players.back(), report.dump()}).status, Status::Ok);
    }
    // P1 asks and has the lowest score, so the rows are ranks 1 to 6 and then the asker's own rank
    // 8. P2 at rank 7 is left out.
    const Json board = Json::parse(remote.Send({"scores", players.front(), R"({"board": "b"})"}).body);
    std::vector<std::pair<std::int64_t, std::string>> rows;
    for (const Json& row : board.at("rows")) rows.emplace_back(row.at("rank"), row.at("name"));
    EXPECT_THAT(rows, testing::ElementsAre(testing::Pair(1, "P8"), testing::Pair(2, "P7"), testing::Pair(3, "P6"),
                                           testing::Pair(4, "P5"), testing::Pair(5, "P4"), testing::Pair(6, "P3"),
                                           testing::Pair(8, "P1")));
}

TEST_F(Services, BadRequestsAreRefused) {
    ServicesStore store(Options().store);
    ASSERT_EQ(store.Send({"sign-in", ada}).status, Status::Ok);
    // Ada's name in capitals with Bob's token. The name belongs to Ada's token since her sign-in,
    // and a change of case must not make it a new one.
    const Account impostor{"ADA", bob.token};
    struct Case {
        ServicesEndpoint::Request request;
        Status status;
    };
    // Only the first element spells out Case, and the others take their type from it. Bob has not
    // signed in to this store, so even his own token is refused. The 100,000 brackets check that
    // deep nesting gets an answer instead of exhausting the stack, and the 600,000 letters are
    // valid Base64 that is refused for its size alone.
    for (const auto& [request, status] :
         {Case{{"sign-in", impostor}, Status::Unauthorized},
          {{"read-snapshot", impostor, R"({"name": "slot"})"}, Status::Unauthorized},
          {{"achievements", bob}, Status::Unauthorized},
          {{"sign-in", {"../x", bob.token}}, Status::Unauthorized},
          {{"format-disk", ada}, Status::NotFound},
          {{"scores", ada, std::string(100'000, '[')}, Status::BadRequest},
          {{"report-score", ada, R"({"board": "b", "score": -1})"}, Status::BadRequest},
          {{"commit-snapshot", ada, Snapshot("not base64").dump()}, Status::BadRequest},
          {{"commit-snapshot", ada, Snapshot(std::string(600'000, 'A')).dump()}, Status::TooLarge}})
        EXPECT_EQ(store.Send(request).status, status) << request.operation << " " << request.body.substr(0, 40);
}

TEST_F(Services, AStoreTooDeepToOpenSaysWhatToDo) {
    // Kana take three bytes each, so three folders of 65 letters already make a path of 600 bytes.
    std::string deep = folder.path();
    // Each folder name takes 13 * 5 * 3 = 195 bytes, which is within the 255 that Linux file
    // systems commonly allow for one name. The folders can therefore be created, and only the
    // whole path is too long for the store.
    for (int level = 0; level < 3; ++level) {
        deep += '/';
        for (int word = 0; word < 13; ++word) deep += "フォルダ名";
    }
    std::filesystem::create_directories(deep);
    const auto open = [&] { const Database store(deep + "/services.db"); };
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("a folder with a shorter path")));
}

TEST_F(Services, OnlyItsOwnerCanReadAnAccountAndTheStoreNeverHoldsItsToken) {
    using std::filesystem::perms;
    // Compares for equality, so any permission for the group or for others fails the test.
    EXPECT_EQ(std::filesystem::status(folder.path() + "/ada").permissions(), perms::owner_read | perms::owner_write);
    // The store is a temporary that is destroyed at the end of this statement, so the database is
    // closed before its raw bytes are read.
    ASSERT_EQ(ServicesStore(Options().store).Send({"sign-in", ada}).status, Status::Ok);
    std::ifstream file(Options().store.databaseFile, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // Finding the hash proves that the bytes read include the account's record. Without that, the
    // absence of the token would prove little.
    EXPECT_NE(bytes.find(ada.TokenHash()), bytes.npos);
    EXPECT_EQ(bytes.find(ada.token), bytes.npos);
}

TEST_F(Services, AnAccountThatCannotBeReadForNowIsNotCalledDamaged) {
    if (!FewOpenFiles::CAN_BE_USED) GTEST_SKIP() << "the sanitizers need open files of their own";
    const std::string file = folder.path() + "/ada";
    const auto load = [&] { std::ignore = Account::LoadOrCreate(file, "Ada"); };
    {
        // The limit holds only within this block, as the load after it has to open the file again.
        const FewOpenFiles none(0);
        EXPECT_THAT(load, testing::ThrowsMessage<std::system_error>(testing::HasSubstr("Too many open files")));
    }
    // The same token shows that the failed load did not put a new account in the file's place.
    EXPECT_EQ(Account::LoadOrCreate(file, "Ada").token, ada.token);
}

TEST_F(Services, AFloodIsTurnedAway) {
    auto options = Options();
    // At this rate another request takes 1000 seconds to earn, so the burst of 3 is all there is,
    // however slowly the test runs.
    options.requestsPerSecond = 0.001;
    options.requestBurst = 3;
    const ServicesServer server(options);
    RemoteServices remote(server.url(), {});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(remote.Send({"configuration"}).status, Status::Ok);
    EXPECT_NE(remote.Send({"configuration"}).status, Status::Ok);
}

TEST_F(Services, NoRequestCanFillTheMemory) {
    const ServicesServer server(Options());
    const Intruder greedy(server);
    // Each of the three ranges covers the whole body. The reply has to end in the plain two bytes
    // after the headers, so the ranges must not be answered as several parts.
    greedy.Send("POST /v1/configuration HTTP/1.1\r\nRange: bytes=0-,0-,0-\r\nContent-Length: 2\r\n\r\n{}");
    EXPECT_THAT(greedy.Reply(), testing::EndsWith("\r\n\r\n{}"));

    const Intruder endless(server);
    // A request line that never ends. Send fails once the server has hung up, so a count below 64
    // means that it gave up early, and the bound ends the loop if it does not.
    const std::string megabyte(1 << 20, 'a');
    int megabytes = 0;
    while (megabytes < 64 && endless.Send(megabyte)) ++megabytes;
    EXPECT_LT(megabytes, 64);
}

TEST_F(Services, APeerThatNeverFinishesItsRequestsHoldsNobodyUp) {
    const ServicesServer server(Options());
    // A list builds each element in place and never moves it. A container that copied its elements
    // would close descriptors that are still in use, as the destructor closes them.
    std::list<Intruder> idlers;
    for (int i = 0; i < 100; ++i) idlers.emplace_back(server).Send("POST ");
    // Has to be answered while all 100 unfinished requests are still open.
    EXPECT_EQ(RemoteServices(server.url(), {}).Send({"sign-in", ada}).status, Status::Ok);

    // The server's patience is measured in real time, and a trickle of bytes does not renew it.
    for (int tenths = 0; tenths < 200 && !idlers.empty(); ++tenths) {
        // 200 rounds of 0.1 s give the server about 20 seconds to drop everyone. The first send
        // after a hang-up can still succeed, so an idler may leave the list a round late.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        idlers.remove_if([](const Intruder& idler) { return !idler.Send("a"); });
    }
    EXPECT_EQ(idlers.size(), 0u);
}

TEST_F(Services, APortServesOneServer) {
    const ServicesServer first(Options());
    auto options = Options();
    // The URL tells which port the first server listens on. That server has to stay alive until
    // the second has been tried.
    options.port = PortOf(first);
    EXPECT_THROW(ServicesServer{options}, std::runtime_error);
}

TEST_F(Services, TokensLeaveTheMachineOnlyUnderATrustedCertificate) {
    // A port beyond the last would wrap around to another service of this machine.
    for (const char* url : {"http://example.org", "http://127.0.0.1.example.org:80", "ftp://localhost", "localhost",
                            "http://127.0.0.1:65536", "http://[::1]:95547"}) {
        EXPECT_THROW(RemoteServices(url, {}), std::runtime_error) << url;
    }
    auto options = Options();
    // Without a certificate and key, a server that listens on all interfaces has to be refused
    // when it is built.
    options.address = "0.0.0.0";
    EXPECT_THROW(ServicesServer{options}, std::runtime_error);

    options.address = "127.0.0.1";
    options.keyFile = folder.path() + "/key.pem";
    // A certificate that the game trusts, but for another host, is as bad as one that it does not.
    for (const auto& [host, accepted] : {std::pair{"DNS:elsewhere.example", false}, {"IP:127.0.0.1", true}}) {
        options.certificateFile = folder.path() + "/" + host + ".pem";
        // The -nodes option leaves the key unencrypted, so that the server can read it without a
        // passphrase. The host goes into subjectAltName, the field that clients compare with the
        // host of the URL.
        const std::string makeCertificate =
            "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=" + std::string(host) +
            " -out '" + options.certificateFile + "' -keyout " + options.keyFile + " 2>/dev/null";
        ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
        const ServicesServer server(options);
        // With no certificate to trust, the client has to reject the self-signed one.
        EXPECT_EQ(RemoteServices(server.url(), {}).Send({"sign-in", ada}).status, Status::Unreachable);
        EXPECT_EQ(RemoteServices(server.url(), options.certificateFile).Send({"sign-in", ada}).status == Status::Ok,
                  accepted)
            << host;
    }
}

TEST_F(Services, AServerKilledAmidCommitsLeavesAWholeSnapshot) {
    constexpr std::size_t SIZE = 400'000;
    // All rounds use the same database, so each new server also has to open what the last kill
    // left behind.
    for (int round = 0; round < 5; ++round) {
        ChildProgram server("brumblo-server",
                            {"--port", "0", "--services-port", "0", "--database", folder.path() + "/db"});
        RemoteServices remote(server.ReadAfter("Game services at "), {});
        const auto commit = [&](char letter) {
            return remote.Send({"commit-snapshot", ada, Snapshot(std::string(SIZE, letter)).dump()}).status ==
                   Status::Ok;
        };
        ASSERT_EQ(remote.Send({"sign-in", ada}).status, Status::Ok);
        // Every commit here has 0 seconds played, and equal time replaces, so this A takes the
        // place of the last round's letter.
        ASSERT_TRUE(commit('A'));

        char confirmed = 'A';
        // Counts a letter only after the server has answered Ok. The loop ends at the first
        // failure, which the kill brings about, or at Z. The main thread reads the letter only
        // after the join, so it needs no atomic.
        std::jthread committer([&] {
            while (confirmed < 'Z' && commit(static_cast<char>(confirmed + 1))) ++confirmed;
        });
        // Waits 5, 12, 19, 26 and 33 ms, so that the kills fall at different moments of the
        // commits.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
        server.Stop(SIGKILL);
        committer.join();

        ServicesStore survivor(Options().store);
        const std::string content = ReadSnapshot(survivor, ada);
        ASSERT_EQ(content.size(), SIZE);
        // The kill can come after a commit is stored and before its answer arrives. With C
        // confirmed the store may hold C or D, but B would be a lost commit.
        EXPECT_THAT(content[0] - confirmed, testing::AnyOf(0, 1));
        // One letter throughout means that the content is not a mixture of two commits.
        EXPECT_EQ(content.find_first_not_of(content[0]), content.npos);
    }
}
