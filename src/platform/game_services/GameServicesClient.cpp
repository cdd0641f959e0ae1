/*
 * Carries sign-in, scores, achievements, saved games and configuration between the game and an
 * endpoint, which is either a remote server or a store in the data folder. Most requests go
 * through Ask: it sends JSON from the worker's queue, parses the reply there, and posts the result
 * to MainThread, where the caller's callback runs. Authenticate loads the account that later
 * requests carry, and a successful sign-in makes this object the current SavedGamesClient. A
 * shared flag, cleared on destruction, stops completions that are still waiting from touching a
 * client that is gone.
 */
#include "platform/game_services/GameServicesClient.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Text.h"
#include "engine/math/Math.h"
#include "platform/BackgroundQueue.h"
#include "platform/game_services/RemoteServices.h"
#include "platform/game_services/store/Base64.h"
#include "platform/game_services/store/ServicesStore.h"

namespace {

using Json = nlohmann::json;
using Status = SavedGamesClient::Status;

constexpr std::size_t MOST_SCORES = 20;

GameServicesClient* instance = nullptr;

// Without a URL the services run from a database in the data folder; both kinds answer through the
// same interface, so nothing after this needs to know which it is, except Place for its wording.
std::unique_ptr<ServicesEndpoint> MakeEndpoint(const GameServicesClient::Options& options) {
    if (!options.url.empty()) return std::make_unique<RemoteServices>(options.url, options.authorityFile);
    return std::make_unique<ServicesStore>(
        ServicesStore::Options{options.dataFolder + "/services.db", options.dataFolder + "/remote_config.json"});
}

// BadRequest and TooLarge both blame the input; a status not listed becomes InternalError.
Status StatusOf(const ServicesEndpoint::Reply& reply) {
    switch (reply.status) {
        case ServicesEndpoint::Status::Ok: return Status::Success;
        case ServicesEndpoint::Status::Unreachable: return Status::TimeoutError;
        case ServicesEndpoint::Status::Unauthorized: return Status::AuthenticationError;
        case ServicesEndpoint::Status::BadRequest:
        case ServicesEndpoint::Status::TooLarge: return Status::BadInputError;
        default: return Status::InternalError;
    }
}

// Only a refused account counts as Failed. A reply of TooLarge, for example, is BadInputError to
// StatusOf and InternalError here.
GameServicesClient::SignInStatus SignInStatusOf(Status status) {
    using enum GameServicesClient::SignInStatus;
    if (status == Status::Success) return Success;
    if (status == Status::TimeoutError) return NetworkError;
    return status == Status::AuthenticationError ? Failed : InternalError;
}

std::string ReasonFor(GameServicesClient::SignInStatus failure) {
    using enum GameServicesClient::SignInStatus;
    if (failure == NetworkError) return "No Connection...";
    return failure == Failed ? "That name is taken, or the server is full." : "Something went wrong. Try again later.";
}

// For requests where success is the whole answer. The body must still be valid JSON, since Ask
// parses it before calling this.
bool ParseNothing(const Json&) {
    return true;
}

std::vector<GameServicesClient::Score> ParseScores(const Json& reply) {
    std::vector<GameServicesClient::Score> scores;
    for (const Json& row : reply.at("rows")) {
        const auto& name = row.at("name").get_ref<const std::string&>();
        // An invalid name ends the list instead of being skipped: if the third row has one, the
        // first two are returned. A twenty-first row is ignored too.
        if (scores.size() == MOST_SCORES || !Account::IsValidName(name)) break;
        scores.push_back({Math::ToInt(row.at("rank")), name, row.at("score").get<long long>()});
    }
    return scores;
}

std::vector<std::string> ParseIds(const Json& reply) {
    return reply.at("ids").get<std::vector<std::string>>();
}

SavedGamesClient::Metadata ParseMetadata(const Json& reply) {
    // The file name is left blank because it is not read from the reply; Open fills it in.
    return {{}, reply.at("description"), Math::ToInt(reply.at("secondsPlayed"))};
}

SavedGamesClient::Content ParseContent(const Json& reply) {
    // Text that does not decode makes value() throw, which Ask reports as InternalError.
    return Base64::Decode(reply.at("content").get_ref<const std::string&>()).value();
}

// Adapts a callback that only wants the result or nothing: every status but Success becomes an
// empty optional, and the reason is lost.
template <class Result>
std::function<void(Status, const Result&)> AsAnswer(GameServicesClient::Answer<Result> answer) {
    return [answer](Status status, const Result& result) {
        answer(status == Status::Success ? std::optional(result) : std::nullopt);
    };
}

}  // namespace

// The endpoint is made from the stored options, since the argument has been moved from by then;
// options must therefore be initialised before endpoint.
GameServicesClient::GameServicesClient(Options chosen)
    : options(std::move(chosen)), endpoint(MakeEndpoint(options)), worker(std::make_unique<BackgroundQueue>()) {
    instance = this;
}

GameServicesClient::~GameServicesClient() {
    SignOut();
    *alive = false;
    instance = nullptr;
}

GameServicesClient* GameServicesClient::Current() {
    return instance;
}

// The job runs on the worker and returns a second function, the completion, which is posted to
// MainThread. Work that may block belongs in the job; anything that touches the client's changing
// state or calls the game belongs in the completion.
void GameServicesClient::InBackground(std::function<std::function<void()>()> job) {
    worker->Run([alive = alive, job = std::move(job)] {
        // The capture's initialiser calls job() here on the worker, before the post. The flag is
        // held by the lambda itself, so it can be read after the client is destroyed.
        MainThread::Post([alive, completion = job()] {
            if (*alive) completion();
        });
    });
}

// Sends one request and hands onResult a status with the parsed result, which is
// default-constructed unless the status is Success. The operation is kept as a bare pointer until
// the job runs, so pass a string literal.
template <class Result>
void GameServicesClient::Ask(const char* operation, const Json& body, Result (*parse)(const Json&),
                             std::function<void(Status, const Result&)> onResult) {
    // The account is copied now, so a request keeps the one it was made with and the worker does
    // not read the member while it is being replaced.
    InBackground([=, this, account = account] {
        // Invalid UTF-8 in a name or description is replaced with a substitute character; by
        // default dump would throw, and here that would be outside the try block.
        const auto reply =
            endpoint->Send({operation, account, body.dump(-1, ' ', false, Json::error_handler_t::replace)});
        Status status = StatusOf(reply);
        Result result{};
        try {
            // A missing field, a wrong type or malformed JSON throws, and turns an Ok reply into
            // InternalError.
            if (status == Status::Success) result = parse(Json::parse(reply.body));
        } catch (const std::exception&) {
            status = Status::InternalError;
        }
        return [=] { onResult(status, result); };
    });
}

void GameServicesClient::Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> onResult) {
    // A second call during a sign-in is answered at once and leaves the first one running. The
    // mark is cleared by finish, so each path below has to end in it, including a player who
    // cancels.
    if (std::exchange(signingIn, true)) return onResult(SignInStatus::AlreadyInProgress);
    const std::function<void(SignInStatus)> finish = [this, onResult](SignInStatus status) {
        signingIn = false;
        onResult(status);
    };
    InBackground([=, this]() -> std::function<void()> {
        try {
            // The account is read or created in the capture's initialiser, thus on the worker and
            // inside the try block; only OnAccountLoaded waits for the completion.
            return [=, this, loaded = Account::LoadOrCreate(options.dataFolder + "/account", options.playerName)] {
                OnAccountLoaded(loaded, interactivity, finish);
            };
        } catch (const std::exception& error) {
            Log::Warning("There is no account to sign in with: {}", error.what());
            return [finish] { finish(SignInStatus::InternalError); };
        }
    });
}

void GameServicesClient::OnAccountLoaded(const Account& loaded, SignInInteractivity interactivity,
                                         const std::function<void(SignInStatus)>& onResult) {
    // The name belongs to the account on every server that knows it, so a later --name cannot change it.
    if (!options.playerName.empty() && loaded.name != options.playerName && account.name != loaded.name) {
        Log::Info("This profile is called {} already; --name names only a new one, in an empty --data-dir",
                  loaded.name);
    }
    account = loaded;

    // A silent sign-in, or one with no screens to ask on, goes straight to the server and shows no
    // failure.
    if (interactivity == SignInInteractivity::NoPrompt || !screens) return SignIn(onResult);
    const auto explainFailure = [this, onResult](SignInStatus status) {
        if (status != SignInStatus::Success && screens) screens->ShowSignInFailure(ReasonFor(status));
        onResult(status);
    };
    screens->ShowSignIn(account.name, Place(),
                        [=, this](bool agreed) { agreed ? SignIn(explainFailure) : onResult(SignInStatus::Canceled); });
}

// The server creates or checks the account from what Ask sends along, so the body is empty.
void GameServicesClient::SignIn(const std::function<void(SignInStatus)>& onResult) {
    Ask<bool>("sign-in", Json::object(), ParseNothing, [this, onResult](Status status, bool) {
        if (status == Status::Success) SavedGamesClient::current = this;
        if (status == Status::AuthenticationError) {
            Log::Warning(
                "{} has refused the account \"{}\". If the name is taken, move {}/account away and choose another with "
                "--name.",
                Place(), account.name, options.dataFolder);
        }
        onResult(SignInStatusOf(status));
    });
}

// Nothing is sent to the endpoint, and the loaded account stays for later requests.
void GameServicesClient::SignOut() {
    if (IsAuthenticated()) SavedGamesClient::current = nullptr;
}

void GameServicesClient::ReportScore(const std::string& board, long long score) {
    // A negative score is sent as 0, and the outcome is dropped: a report that fails is not
    // repeated here.
    Ask<bool>("report-score", {{"board", board}, {"score", std::max(score, 0LL)}}, ParseNothing, [](Status, bool) {});
}

void GameServicesClient::Unlock(const std::string& achievement, std::function<void(bool)> onReported) {
    Ask<bool>("achieve", {{"id", achievement}}, ParseNothing,
              [onReported](Status status, bool) { onReported(status == Status::Success); });
}

void GameServicesClient::LoadScores(const std::string& board, Answer<std::vector<Score>> onLoaded) {
    Ask("scores", {{"board", board}}, ParseScores, AsAnswer(std::move(onLoaded)));
}

void GameServicesClient::LoadUnlocked(Answer<std::vector<std::string>> onLoaded) {
    Ask("achievements", Json::object(), ParseIds, AsAnswer(std::move(onLoaded)));
}

void GameServicesClient::LoadConfiguration(Answer<std::string> onLoaded) {
    // Bypasses Ask because the caller wants the body as raw text, not parsed, and no account is
    // sent. The request itself still runs on the worker, in the inner capture.
    InBackground([this, answer = AsAnswer(std::move(onLoaded))] {
        return [answer, reply = endpoint->Send({"configuration"})] { answer(StatusOf(reply), reply.body); };
    });
}

void GameServicesClient::Open(const std::string& fileName, std::function<void(Status, const Metadata&)> onOpened) {
    Ask<Metadata>("open-snapshot", {{"name", fileName}}, ParseMetadata, [=](Status status, const Metadata& stored) {
        // The name comes from the request, so it is filled in even when the status is a failure.
        onOpened(status, {fileName, stored.description, stored.secondsPlayed});
    });
}

void GameServicesClient::Read(const Metadata& snapshot, std::function<void(Status, const Content&)> onRead) {
    Ask("read-snapshot", {{"name", snapshot.fileName}}, ParseContent, std::move(onRead));
}

void GameServicesClient::Commit(const Metadata& snapshot, Content content, std::function<void(Status)> onCommitted) {
    // JSON cannot hold arbitrary bytes, so the content travels as Base64, which ParseContent
    // undoes on reading.
    const Json body{{"name", snapshot.fileName},
                    {"description", snapshot.description},
                    {"secondsPlayed", snapshot.secondsPlayed},
                    {"content", Base64::Encode(content)}};
    Ask<bool>("commit-snapshot", body, ParseNothing, [onCommitted](Status status, bool) { onCommitted(status); });
}

void GameServicesClient::ShowSelection(const Selection& selection,
                                       std::function<void(const std::optional<Metadata>&)> onClosed) {
    if (!screens) {
        // Posted instead of called directly, so that onClosed does not run before ShowSelection
        // has returned. It reports that nothing was chosen.
        return MainThread::Post([alive = alive, onClosed = std::move(onClosed)] {
            if (*alive) onClosed(std::nullopt);
        });
    }
    screens->ShowSavedGames(selection.title, selection.fileName, std::move(onClosed));
}

void GameServicesClient::WaitUntilIdle() {
    worker->WaitUntilIdle();
}

// Names the store for messages and for the sign-in screen. An https address with the host
// "Host:443/" loses the slash, then the port, and gives "host"; a port other than the scheme's own
// is kept.
std::string GameServicesClient::Place() const {
    if (options.url.empty()) return "this computer";
    // However an address is spelled, the same store must not make the player another: the slash that it may end with,
    // capitals in the host's name and the scheme's own port all name that store too.
    std::string place = Text::ToLower(options.url.substr(options.url.find("//") + 2));
    // The slash has to go first, or the port would not be at the end for the check below.
    if (place.ends_with('/')) place.pop_back();
    const std::string_view defaultPort = options.url.starts_with("https:") ? ":443" : ":80";
    if (place.ends_with(defaultPort)) place.resize(place.size() - defaultPort.size());
    return place;
}
