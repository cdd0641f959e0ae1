/*
 * Tests online play from the bytes up. Messages are encoded, decoded and damaged; the shared clock
 * and the client are fed awkward answers; the Rooms fixture drives a RoomDirectory by plain calls,
 * with a map of inboxes for a network; and the last tests talk over sockets to a server, inside
 * the test or as a separate program. In the room tests, client numbers are the test's own, while
 * actor numbers are given out by each room, so the two often differ. Tests that need a server let
 * the system choose its port and read the address back.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <utility>

#include "platform/multiplayer/MultiplayerClient.h"
#include "platform/multiplayer/ValueReader.h"
#include "platform/multiplayer/wire/Datagram.h"
#include "playtest/TemporaryFolder.h"
#include "support/ChildProgram.h"
#include "support/ScriptedPeer.h"

namespace {

using namespace Wire;

TEST(WireFormat, ValuesArriveAsTheTypesThatWereSent) {
    // An int, a float and a double stand side by side because the wire must keep them apart: the
    // reader below refuses one in place of another.
    const Values values{-7, 2.0f, 3.0, std::string("Zoë"), Bytes{1, 255}, Vector2(1.0f, -2.5f)};
    const auto call =
        std::get<SendCall>(DecodeRequest(Encode(SendCall{900, "Go", Receivers::All, values}).bytes).value());
    EXPECT_EQ(call.arguments, values);
    EXPECT_EQ(call.name, "Go");

    EXPECT_TRUE((Read<int, float>({1, 2.0f})));
    // In turn: one value too few, an int and then a double where a float belongs, one too many,
    // and two floats that are not finite.
    for (const Values& wrong : {Values{1}, {1, 2}, {1, 2.0}, {1, 2.0f, 3}, {1, NAN}, {1, INFINITY}}) {
        EXPECT_FALSE((Read<int, float>(wrong)));
    }
}

TEST(WireFormat, AnythingButOneWholeMessageIsRefused) {
    const Bytes whole = Encode(SendState{11, 4.5, {1, 2.0f}}).bytes;
    // Each shorter cut is tried, starting with no bytes at all.
    for (std::size_t length = 0; length < whole.size(); ++length) EXPECT_FALSE(DecodeRequest({whole.data(), length}));

    // Bytes written by hand give shapes that are broken; Encode gives well-formed messages whose
    // values are out of bounds. A decoder that reserved room for the claimed count, or went down a
    // level for each nested list without limit, would come to grief here instead of refusing.
    const std::map<std::string, Bytes> cases{
        {"trailing bytes", {0x91, 0x03, 0x00}},
        {"an unknown kind", {0x91, 0x7F}},
        {"four billion items", {0xDD, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"endless nesting", Bytes(1000, 0x91)},
        {"a time that is no number", Encode(AskTime{NAN}).bytes},
        {"unknown receivers", Encode(SendCall{1, "Go", static_cast<Receivers>(9)}).bytes},
        {"a long text", Encode(JoinRandomRoom{std::string(LONGEST_TEXT + 1, 'x')}).bytes},
    };
    for (const auto& [what, bytes] : cases) EXPECT_FALSE(DecodeRequest(bytes)) << what;
}

TEST(WireFormat, ADatagramCannotClaimAMillionFragments) {
    // A header, three reliable bytes, and then one byte that is the first of `count` pieces of a packet of 200.
    const auto datagram = [](std::uint8_t kind, const Bytes& count) {
        Bytes bytes;
        for (const Bytes& part : {Bytes{0x80, 0, 0, 0},
                                  {0x86, 0, 0, 1, 0, 3, 7, 7, 7},
                                  {kind, 0, 0, 2, 0, 2, 0, 1},
                                  count,
                                  {0, 0, 0, 0, 0, 0, 0, 200, 0, 0, 0, 0, 7}}) {
            std::ranges::copy(part, std::back_inserter(bytes));
        }
        return bytes;
    };
    for (const std::uint8_t reliableOrNot : {0x88, 0x0C}) {
        // The count is read highest byte first: 0x00100000 is 1,048,576 pieces, for a packet of
        // 200 bytes.
        EXPECT_TRUE(ClaimsTooManyFragments(datagram(reliableOrNot, {0, 0x10, 0, 0})));
        const Bytes honest = datagram(reliableOrNot, {0, 0, 0, 30});
        // A datagram cut short at any point is not accused either, and the check must not read
        // past its end.
        for (std::size_t length = 0; length <= honest.size(); ++length) {
            EXPECT_FALSE(ClaimsTooManyFragments({honest.data(), length}));
        }
    }
}

TEST(SharedClock, TrustsTheQuickestAnswer) {
    SharedClock clock;
    // A reading is the local time of asking, the server's time and the local time of the answer;
    // the offset is the server's time less the midpoint. Here that gives 110.5 - 10.3 = 100.2 over
    // 0.6 s and, further down, 112.05 - 12.2 = 99.85 over 0.4 s. The middle one took 0.1 s and
    // gives 100.0, which wins.
    clock.AddReading(10.0, 110.5, 10.6);  // held up on the way there
    clock.AddReading(11.0, 111.05, 11.1);
    clock.AddReading(12.0, 112.05, 12.4);  // and on the way back
    EXPECT_NEAR(clock.offset(), 100.0, 1e-9);
}

TEST(SharedClock, FollowsALocalClockThatStoodStillWhileTheDeviceSlept) {
    SharedClock clock;
    clock.AddReading(10.0, 110.01, 10.02);
    // Asleep for 4 s: the local clock stood still, the server's did not. Every answer since is slower than the first,
    // but none of them could have come if the first's offset still held.
    clock.AddReading(11.0, 115.05, 11.1);
    // The answer came between 11.0 and 11.1, so the offset lies from 103.95 to 104.05, and the old
    // 100 is impossible. The tolerance is half that round trip.
    EXPECT_NEAR(clock.offset(), 104.0, 0.05);
    clock.AddReading(12.0, 116.02, 12.04);
    // A quicker answer, 0.04 s, narrows it: 116.02 - 12.02 = 104.0.
    EXPECT_NEAR(clock.offset(), 104.0, 1e-9);
}

TEST(MultiplayerClient, SeatsNobodyTwiceWhateverTheServerSays) {
    // Port 0 lets the system pick a free one; the client is then told which.
    Socket liar(*Socket::Address::Resolve("127.0.0.1", 0), 1, 1);
    MultiplayerClient& client = MultiplayerClient::Instance();
    client.server = liar.address().ToString();
    ASSERT_TRUE(client.Connect("1"));
    int joins = 0;
    client.OnConnectedToMaster.Subscribe([&] { client.JoinRandomRoom(); });
    client.OnJoinedRoom.Subscribe([&] { ++joins; });

    const auto answer = [&](const Socket::Event& event) {
        // Bytes that are no request decode to nothing, and the checks below leave those events
        // unanswered.
        const auto request = DecodeRequest(event.bytes);
        const auto say = [&](const Notice& notice) { liar.Send(event.peer, Encode(notice)); };
        if (const auto* question = request ? std::get_if<AskTime>(&*request) : nullptr) {
            say(TellTime{question->localTime, 0.0});
        } else if (request && std::holds_alternative<JoinRandomRoom>(*request)) {
            // Seat 2 is listed twice, then two more welcomes arrive for a client that is already
            // seated, then players 2 and 1 enter again. Out of all this one join and the seats 1,
            // 2 and 3 may come.
            say(Joined{2, 1, {{1}, {2}, {2}}});
            say(Joined{2, 1, {{1}, {3}}});
            say(Joined{2, 1, {{1}, {2}}});
            for (const int actor : {2, 1, 3}) say(PlayerEntered{{actor}});
        }
    };
    const double deadline = SteadySeconds() + 10.0;
    // Player 3 is the last thing the server says, so once it is seated last the repeats before it
    // have been dealt with. The deadline ends the loop if it never comes.
    while (SteadySeconds() < deadline && (client.players().empty() || client.players().back().actor != 3)) {
        while (const auto event = liar.Poll()) answer(*event);
        client.Step();
        liar.Wait(10);
    }
    std::vector<int> actors;
    for (const Player& player : client.players()) actors.push_back(player.actor);
    EXPECT_EQ(actors, (std::vector{1, 2, 3}));
    EXPECT_EQ(joins, 1);
    // The client is shared by the whole program, so it is not left connected.
    client.Disconnect();
}

/// The rooms without a network.
class Rooms : public testing::Test {
protected:
    // The clock stands at 50.0 for each request; the test of dated states relies on that number.
    // The result is true in a check when the request was an offence.
    RoomDirectory::Offence Send(int client, Request request) {
        return directory.Handle(client, std::move(request), 50.0);
    }

    template <class Message>
    std::vector<Message> Take(int client) {
        // Empties the whole inbox: notices of other types are thrown away too, so one call cannot
        // be followed by another that looks for a different type in the same batch.
        std::vector<Message> found;
        for (const Notice& notice : std::exchange(inboxes[client], {})) {
            if (const auto* message = std::get_if<Message>(&notice)) found.push_back(*message);
        }
        return found;
    }
    /// Gives the new actor number.
    int Join(int client, std::string version = "1") {
        // Asking to create a room seats the client in an open one of its version if there is one,
        // which is how a second client comes to be actor 2.
        Send(client, CreateRoom{std::move(version)});
        // Joined must be the first notice in the inbox. A client that has been sent something
        // before needs a Take first, and a refused one makes this throw.
        return std::get<Joined>(inboxes[client].at(0)).actor;
    }

    // Declared before the directory, whose callback writes into it.
    std::map<int, std::vector<Notice>> inboxes;
    // Limits small enough for a test to reach: a fifth room and a third buffered call are already
    // too many.
    RoomDirectory directory{{.rooms = 4, .bufferedCalls = 2}, [this](int client, const Packet& packet) {
                                inboxes[client].push_back(DecodeNotice(packet.bytes).value());
                            }};
};

TEST_F(Rooms, TakeFourPlayersOfOneVersionUntilTheMasterClosesThem) {
    Send(1, JoinRandomRoom{"1"});
    EXPECT_EQ(Take<NoRoomFound>(1).size(), 1u);
    for (int client = 1; client <= 4; ++client) EXPECT_EQ(Join(client), client);
    // The first room is full, so this opens a second; the other version on the next line opens a
    // third.
    EXPECT_EQ(Join(5), 1);
    EXPECT_EQ(Join(6, "2"), 1);

    EXPECT_EQ(Join(7), 2);
    // Client 7 is not the master of its room, so nothing closes and client 8 still gets in.
    Send(7, CloseRoom{});
    EXPECT_EQ(Join(8), 3);
    // Client 5 is the master. Its room closes, and client 9 has to open the fourth.
    Send(5, CloseRoom{});
    EXPECT_EQ(Join(9), 1);

    // Four rooms are in use, one for each of clients 1, 5, 6 and 9, which is the limit.
    Send(10, CreateRoom{"3"});
    EXPECT_EQ(Take<JoinRefused>(10).size(), 1u);
}

TEST_F(Rooms, NeverReuseAnActorNumber) {
    Join(1);
    // Client 1 stays throughout and keeps the room alive, so the numbers go on rising although
    // each newcomer leaves at once.
    for (int actor = 2; actor <= LAST_ACTOR; ++actor) {
        EXPECT_EQ(Join(actor), actor);
        directory.Remove(actor);
        // When the last number has been used, nobody can join client 1 any more, and it is told
        // so; until then it hears nothing of the kind.
        EXPECT_EQ(Take<Stranded>(1).size(), actor == LAST_ACTOR ? 1u : 0u);
    }
    EXPECT_EQ(Join(300), 1);
}

TEST_F(Rooms, PassCallsToTheirReceiversAlone) {
    for (const int client : {1, 2, 3}) Join(client);
    Join(4, "another");
    using enum Receivers;
    // The digits are the clients reached when client 2 calls. All does not come back to the
    // caller, while the kinds that go via the server do. Client 4 is in another room and must
    // never appear.
    for (const auto& [to, expected] : std::map<Receivers, std::string>{
             {All, "13"}, {AllViaServer, "123"}, {AllBufferedViaServer, "123"}, {Others, "13"}, {MasterClient, "1"}}) {
        Send(2, SendCall{1, "Go", to});
        std::string reached;
        for (int client = 1; client <= 4; ++client) {
            // A question mark stands for a call with the wrong sender or one marked as the
            // master's, which client 2 is not.
            for (const Call& call : Take<Call>(client))
                reached += call.sender == 2 && !call.fromMaster ? std::to_string(client) : "?";
        }
        EXPECT_EQ(reached, expected);
    }
}

TEST_F(Rooms, TheMastersLastWordOutlivesItAndItsRoleIsHandedOn) {
    for (const int client : {1, 2, 3}) Join(client);
    // A hundred calls stay within a limit of two because they share a name, and each takes the
    // place of the one before.
    for (int time = 0; time < 100; ++time)
        EXPECT_FALSE(Send(1, SendCall{1, "At", Receivers::AllBufferedViaServer, {time}}));
    // Said by a player who is not the master, so it goes when that player leaves.
    Send(3, SendCall{1, "Rumour", Receivers::AllBufferedViaServer});
    directory.Remove(3);
    directory.Remove(1);
    EXPECT_EQ(Take<PlayerLeft>(2).back().master, 2);

    Join(4);
    const auto buffered = Take<Call>(4);
    ASSERT_EQ(buffered.size(), 1u);
    EXPECT_EQ(buffered[0].arguments, Values{99});
    // The mark was set when the call was made, and holds though its sender has gone and another is
    // master.
    EXPECT_TRUE(buffered[0].fromMaster);
}

TEST_F(Rooms, KeepOnlyTheLatestWordsOfFormerMasters) {
    // Each master leaves two calls behind and hands on: ten of them leave more than a newcomer should be sent.
    // The last heir's own word, said before it took over, is not one of theirs and costs them nothing.
    Join(1);
    for (int client = 1; client <= 10; ++client) {
        Join(client + 1);
        // Client 10 is still the master at this point, so this is the word of an ordinary player.
        if (client == 10) Send(11, SendCall{1, "Mine", Receivers::AllBufferedViaServer});
        for (const char* name : {"A", "B"})
            Send(client, SendCall{1, name + std::to_string(client), Receivers::AllBufferedViaServer});
        directory.Remove(client);
    }
    Join(20);
    std::vector<std::string> heard;
    for (const Call& call : Take<Call>(20)) heard.push_back(call.name);
    // Ten masters leave twenty calls, of which the newest sixteen are kept, and the heir's own
    // makes seventeen. A1, B1, A2 and B2 are the four that go, so the list begins with A3.
    ASSERT_EQ(heard.size(), 17u);
    EXPECT_EQ(heard.front(), "A3");
    EXPECT_EQ(heard.back(), "B10");
    EXPECT_EQ(std::ranges::count(heard, "Mine"), 1);
}

TEST_F(Rooms, AWordSaidAgainReplacesTheOldOneAndAMastersReplacesItsPredecessors) {
    for (const int client : {1, 2}) Join(client);
    Send(1, SendCall{1, "Track", Receivers::AllBufferedViaServer, {1}});
    // Five calls under one name take up a single place, so the limit of two is not touched.
    for (int seat = 0; seat < 5; ++seat)
        EXPECT_FALSE(Send(2, SendCall{1, "Seat", Receivers::AllBufferedViaServer, {seat}}));
    directory.Remove(1);
    Send(2, SendCall{1, "Track", Receivers::AllBufferedViaServer, {2}});

    Join(3);
    std::map<std::string, Values> heard;
    // emplace gives false for a name that is already there, so a call delivered twice fails even
    // if its values agree.
    for (const Call& call : Take<Call>(3)) EXPECT_TRUE(heard.emplace(call.name, call.arguments).second) << call.name;
    EXPECT_EQ(heard, (std::map<std::string, Values>{{"Seat", {4}}, {"Track", {2}}}));
}

TEST_F(Rooms, AreFreedWhenTheLastPlayerLeavesEvenOnceClosed) {
    // Six rooms one after another where four may exist: were a closed room not freed, the fifth
    // Join would be refused and throw.
    for (int client = 1; client <= 6; ++client) {
        Join(client);
        Send(client, CloseRoom{});
        directory.Remove(client);
    }
    Send(7, CreateRoom{"1"});
    EXPECT_TRUE(Take<JoinRefused>(7).empty());
}

TEST_F(Rooms, StatesCannotBeDatedAheadOrFarBack) {
    for (const int client : {1, 2}) Join(client);
    // With the clock at 50.0, a state from 49.9 passes as it is, one from 60.0 is brought back to
    // now, and one from 0.0 is moved up to two seconds ago.
    for (const auto& [claimed, relayed] : {std::pair{49.9, 49.9}, {60.0, 50.0}, {0.0, 48.0}}) {
        Send(1, SendState{11, claimed});
        EXPECT_EQ(Take<State>(2).at(0).sentTime, relayed);
    }
}

TEST_F(Rooms, KnowAnOffence) {
    // This client is in no room yet. The next two ask for rooms of five and of no players, and
    // after joining once it may not join again.
    EXPECT_TRUE(Send(1, SendCall{}));
    EXPECT_TRUE(Send(1, CreateRoom{"1", {}, 5}));
    EXPECT_TRUE(Send(1, CreateRoom{"1", {}, 0}));
    Join(1);
    EXPECT_TRUE(Send(1, JoinRandomRoom{"1"}));
    EXPECT_FALSE(Send(1, SendCall{1, "A", Receivers::AllBufferedViaServer}));
    EXPECT_FALSE(Send(1, SendCall{1, "B", Receivers::AllBufferedViaServer}));
    // A third name, where two calls may be buffered.
    EXPECT_TRUE(Send(1, SendCall{1, "C", Receivers::AllBufferedViaServer}));
}

Socket::Address AddressOf(const RunningServer& server) {
    const auto endpoint = ServerConnection::Endpoint::Parse(server.address());
    return *Socket::Address::Resolve(endpoint->host, endpoint->port);
}

/// Connects, sends the bytes, and returns when the server has hung up.
void SendUntilDropped(const RunningServer& server, std::uint32_t protocol, const Bytes& bytes) {
    Socket socket;
    const Socket::Peer peer = socket.Connect(AddressOf(server), protocol);
    while (true) {
        socket.Wait(10);
        const auto event = socket.Poll();
        if (event && event->kind == Socket::Event::Kind::Connected) socket.Send(peer, {bytes});
        if (event && event->kind == Socket::Event::Kind::Disconnected) return;
    }
}

void SendNoise(const RunningServer& server) {
    const auto [host, port] = AddressOf(server);
    // The port is turned into network order here, while the host is used as it stands, being in
    // that order already.
    const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {host}};
    const int udp = socket(AF_INET, SOCK_DGRAM, 0);
    // A fixed seed, so a failure can be repeated with the same noise.
    std::minstd_rand random(1);
    for (int i = 0; i < 500; ++i) {
        // Every tenth packet may be up to 8999 bytes long, the others stay below 60, and some are
        // empty.
        Bytes noise(random() % (i % 10 == 0 ? 9000 : 60));
        // Passed by reference so that the generator moves on. A copy would leave this one behind,
        // and neighbouring packets would largely repeat each other.
        std::ranges::generate(noise, std::ref(random));
        sendto(udp, noise.data(), noise.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    close(udp);
}

TEST(RoomServer, DropsOffendersAndDisturbsNobodyElse) {
    const RunningServer server({.messagesPerSecond = 20.0});
    ScriptedPeer speaker(server.address()), listener(server.address());
    speaker.Join("quiet");
    listener.Join("quiet");

    SendNoise(server);
    // A stranger to the protocol with a valid message, then a proper peer with bytes that are no
    // message: both must be hung up on.
    SendUntilDropped(server, PROTOCOL + 1, Encode(AskTime{}).bytes);
    SendUntilDropped(server, PROTOCOL, {0xC1});
    ScriptedPeer bulky(server.address()), chatty(server.address());
    bulky.Join("loud");
    // Four of the longest texts in one call: each is allowed by itself, but together they are too
    // much.
    bulky.Call(1, "Big", Values(4, std::string(LONGEST_TEXT, 'x')));
    bulky.AwaitEnd();
    chatty.Join("loud");
    // Far more at once than a limit of 20 a second can excuse.
    for (int i = 0; i < 2000; ++i) chatty.Call(1, "Again");
    chatty.AwaitEnd();

    // The quiet pair joined before the trouble and share a room of their own, so a call getting
    // through shows that neither was dropped.
    speaker.Call(1, "StillHere");
    EXPECT_EQ(std::get<Call>(listener.AwaitAny()).name, "StillHere");
}

TEST(RoomServer, PeersWhoSendLongMessagesLoseTheirPlacesNotAListenerOnASlowLink) {
    const RunningServer server;
    // The listener answers twice a second, as if each answer took half a second to arrive; ENet then has no more than
    // 64 KB on the way to it at a time.
    Socket slow;
    const Socket::Peer link = slow.Connect(AddressOf(server));
    bool seated = false, dropped = false;
    const auto answer = [&] {
        while (const auto event = slow.Poll()) {
            using enum Socket::Event::Kind;
            // The slow listener opens the room and so becomes its master, the one receiver of the
            // flood below. With the three flooders the room is full.
            if (event->kind == Connected) slow.Send(link, Encode(CreateRoom{"1"}));
            if (event->kind == Received) seated |= std::holds_alternative<Joined>(DecodeNotice(event->bytes).value());
            dropped |= event->kind == Disconnected;
        }
    };
    while (!seated) {
        slow.Wait(10);
        answer();
    }
    std::vector<std::unique_ptr<ScriptedPeer>> flooders;
    for (int peer = 0; peer < 3; ++peer) {
        flooders.push_back(std::make_unique<ScriptedPeer>(server.address()));
        flooders.back()->Join("1");
    }

    // Just within 400 messages a second, each a kilobyte long: five seconds' worth at once, then a steady stream.
    const Values kilobyte(2, std::string(LONGEST_TEXT, 'x'));
    const double start = SteadySeconds();
    for (int sent = 0; SteadySeconds() < start + 6.0 && !dropped;) {
        // Each flooder owes 390 × 5 = 1950 calls at the start and 195 more with each half second,
        // so the count keeps to the clock however long a round takes.
        for (const double due = 390.0 * (5.0 + SteadySeconds() - start); sent < due; ++sent) {
            for (const auto& flooder : flooders) flooder->Call(1, "Flood", kilobyte, Receivers::MasterClient);
        }
        // The listener's socket is served by polling it, so this sleep is what makes the link
        // slow.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        answer();
    }
    ASSERT_FALSE(dropped);
    for (const auto& flooder : flooders) flooder->AwaitEnd();
}

TEST(RoomServer, BoundsTheConnectionsFromOneAddress) {
    const RunningServer server({.mostClientsPerAddress = 2});
    ScriptedPeer first(server.address());
    first.Join("1");
    // Optional, so that this connection can be ended in the middle of the test.
    std::optional<ScriptedPeer> second(server.address());
    second->Join("1");
    ScriptedPeer(server.address()).AwaitEnd();

    second.reset();
    // The place is free once the server has noticed the departure; a newcomer that did not wait
    // for this could still be turned away.
    first.Await<PlayerLeft>();
    // Number 2 is not given out again, and the peer that was turned away used none up.
    EXPECT_EQ(ScriptedPeer(server.address()).Join("1").actor, 3);
}

TEST(RoomServer, TheProgramSaysWhereItListensAndStopsCleanly) {
    ChildProgram server("brumblo-server", {"--port", "0"});
    const std::string address = server.ReadAfter("Races at ");
    EXPECT_TRUE(address.starts_with("127.0.0.1:"));
    ScriptedPeer peer(address);
    peer.Join("1");
    // The port is taken, so a second server must give up with status 1. Signal 0 delivers nothing,
    // so that ending is its own.
    EXPECT_EQ(ChildProgram("brumblo-server", {"--port", address.substr(address.find(':') + 1)}).Stop(0), 1);
    EXPECT_EQ(server.Stop(), 0);
    peer.AwaitEnd();
}

TEST(RoomServer, TheProgramEndsItsRacesInGoodOrderWhenItsTerminalIsInterruptedOrClosed) {
    for (const int signal : {SIGINT, SIGHUP}) {
        ChildProgram server("brumblo-server", {"--port", "0"});
        ScriptedPeer peer(server.ReadAfter("Races at "));
        peer.Join("1");
        EXPECT_EQ(server.Stop(signal), 0) << strsignal(signal);
        peer.AwaitEnd();
    }
}

TEST(RoomServer, TheProgramStartedToOutliveItsTerminalRacesOnWhenItCloses) {
    // A signal that is ignored stays ignored in a program started from here, which is how nohup
    // works. The old handling is put back as soon as the server is running, so that this program
    // is not left deaf to it.
    const auto hangUp = std::signal(SIGHUP, SIG_IGN);
    ChildProgram server("brumblo-server", {"--port", "0"});
    std::signal(SIGHUP, hangUp);
    const std::string address = server.ReadAfter("Races at ");
    kill(server.id(), SIGHUP);
    EXPECT_EQ(ScriptedPeer(address).Join("1").actor, 1);
    // Ignoring a closed terminal must not make the server deaf to an ordinary stop.
    EXPECT_EQ(server.Stop(), 0);
}

/// A server with one racer in a room, and a request to its game services left half sent, holding up one of their
/// threads.
struct ServerWithAStalledRequest {
    // The members are ready by now: the server runs, the peer has connected and the socket is
    // open.
    ServerWithAStalledRequest() {
        peer.Join("1");
        const std::string url = server.ReadAfter("Game services at ");
        const sockaddr_in to{.sin_family = AF_INET,
                             .sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)))),
                             .sin_addr = {inet_addr("127.0.0.1")}};
        EXPECT_EQ(connect(slowCaller, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        // Promises a body of 100 bytes and sends one, so the server goes on waiting for the other
        // 99.
        const std::string_view unfinished = "POST /v1/sign-in HTTP/1.1\r\nContent-Length: 100\r\n\r\n{";
        EXPECT_GT(send(slowCaller, unfinished.data(), unfinished.size(), MSG_NOSIGNAL), 0);
        // Time for one of the server's threads to take the request up and wait for the rest of it.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ~ServerWithAStalledRequest() {
        // A test that hangs up early leaves -1 here, so that the descriptor is not closed twice.
        if (slowCaller >= 0) close(slowCaller);
    }
    // A copy would close the same descriptor again.
    ServerWithAStalledRequest(const ServerWithAStalledRequest&) = delete;
    ServerWithAStalledRequest& operator=(const ServerWithAStalledRequest&) = delete;

    // The order of the members matters: the folder holds the server's database, and the peer needs
    // the address that the server prints.
    TemporaryFolder folder;
    ChildProgram server{"brumblo-server", {"--port", "0", "--services-port", "0", "--database", folder.path() + "/db"}};
    ScriptedPeer peer{server.ReadAfter("Races at ")};
    int slowCaller = socket(AF_INET, SOCK_STREAM, 0);
};

TEST(RoomServer, TheProgramTellsItsRacersOfItsEndWithoutWaitingForAServicesRequestToFinish) {
    ServerWithAStalledRequest host;
    kill(host.server.id(), SIGTERM);
    const double stopped = SteadySeconds();
    host.peer.AwaitEnd();
    // Told, well before a game would give up on a silent server, while the request still has seconds to finish.
    EXPECT_LT(SteadySeconds() - stopped, 2.0);
    // Hanging up ends the stalled request, and the server can then finish in good order.
    close(std::exchange(host.slowCaller, -1));
    // Sends no further signal, just waits: the status is the answer to the SIGTERM above.
    EXPECT_EQ(host.server.Stop(0), 0);
}

TEST(RoomServer, TheProgramAskedTwiceToStopStopsAtOnce) {
    ServerWithAStalledRequest host;
    kill(host.server.id(), SIGINT);
    host.peer.AwaitEnd();
    const double askedAgain = SteadySeconds();
    // The stalled request is still open, so ending now cuts it off, and the status says so.
    EXPECT_NE(host.server.Stop(SIGINT), 0);
    // Not held for the seconds that the stalled request has left.
    EXPECT_LT(SteadySeconds() - askedAgain, 2.0);
}

TEST(RoomServer, TheProgramTakesAClosedTerminalForOneRequestToStopHoweverOftenItHangsUp) {
    // The shell passes the hang-up on to the server, and the system sends it again as the shell ends.
    ServerWithAStalledRequest host;
    kill(host.server.id(), SIGHUP);
    host.peer.AwaitEnd();
    // Unlike the second SIGINT in the test before, this one must not cut the stalled request
    // short; a status of 0 shows that the server waited for it.
    kill(host.server.id(), SIGHUP);
    close(std::exchange(host.slowCaller, -1));
    EXPECT_EQ(host.server.Stop(0), 0) << "the last request was cut short";
}

TEST(RoomServer, TheProgramRefusesASettingsFileThatItCannotFollow) {
    struct Case {
        const char* settings;
        bool starts;
    };
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/server settings.ini";
    // A byte order mark before the first name is passed over. A name that is misspelt or has an
    // underscore for a hyphen stops the start instead of being ignored, and so does a negative
    // number of accounts.
    for (const auto [settings, starts] : {Case{"port=0\nmax-players=8\n", true},
                                          {"\xEF\xBB\xBFport=0\n", true},
                                          {"port=0\nmax-player=8\n", false},
                                          {"port=0\nservices_port=0\n", false},
                                          {"port=0\nservices-port=0\nkey=/etc/brumblo/key.pem\n", false},
                                          {"port=0\nservices-port=0\nmax-accounts=-5\n", false}}) {
        // The stream is a temporary: it replaces the last case's text, and is closed at the end of
        // this line, before the server reads the file.
        std::ofstream(file) << settings;
        ChildProgram server("brumblo-server", {"--settings", file});
        // Nothing is read when the server ends without saying where it listens.
        EXPECT_EQ(server.ReadAfter("Races at ").empty(), !starts) << settings;
        const int status = server.Stop(SIGTERM);
        EXPECT_EQ(status > 0, !starts) << settings << " ended with " << status;
    }
}

TEST(RoomServer, TheProgramKeepsItsStoreInTheWholeFileThatItsSettingsName) {
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/server.ini";
    // The space and the # are the point: unquoted, the # could be taken for the start of a comment
    // and the name cut short. The settings line below also ends in a real comment, which must not
    // become part of the name.
    const std::string database = folder.path() + "/Season #2.db";
    std::ofstream(file) << "port=0\nservices-port=0\ndatabase=\"" << database << "\"  # shared with the club\n";
    ChildProgram server("brumblo-server", {"--settings", file});
    EXPECT_FALSE(server.ReadAfter("Game services at ").empty());
    EXPECT_EQ(server.Stop(), 0);
    // The exact name must exist, so a store opened under a shortened one fails here.
    EXPECT_TRUE(std::filesystem::exists(database));
}

}  // namespace
