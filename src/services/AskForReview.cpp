/*
 * Runs the rating popup. Open keeps the caller's callback and slides the popup in, the buttons
 * declared here open the store page, close the popup or start a mail, and the callback is held
 * back until the popup has slid out.
 */
#include "services/AskForReview.h"

#include <fmt/core.h>

#include "core/profile/PlayerSettings.h"
#include "core/settings/GameSettings.h"
#include "engine/assets/Fields.h"
#include "engine/input/Lifecycle.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/System.h"

void AskForReview::Declare(Fields& fields) {
    SlidingPopup::Declare(fields);
    fields.Handler("OnYesBtn", [this] { OnYesBtn(); });
    fields.Handler("OnNoBtn", [this] { Close(); });
    fields.Handler("EmailSupport", EmailSupport);
}

void AskForReview::Open(Callback onComplete) {
    OnComplete = std::move(onComplete);
    SlideIn();
    // Set on opening, before any answer, so it records that the player was asked and not that a
    // rating was given.
    profile().hasProvidedRating = true;
    GameSaver::SoftSave();
}

// Works byte by byte, so a character outside ASCII becomes several escapes: "é" is C3 A9 in UTF-8
// and gives "%C3%A9".
std::string AskForReview::MyEscapeURL(std::string_view url) {
    // As a form encodes a value, but with a space as "%20", which every mail program reads as a space.
    constexpr std::string_view PLAIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789*-._";
    std::string escaped;
    for (const char byte : url) {
        escaped += PLAIN.find(byte) != PLAIN.npos ? std::string(1, byte)
                                                  : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

void AskForReview::OnYesBtn() {
    AskUser();
    Close();
}

void AskForReview::OnSlidOut() {
    // The member is emptied before the callback runs, so a callback that opens the popup again can
    // store a new one without losing it.
    Invoke(std::exchange(OnComplete, {}));
}

void AskForReview::AskUser() {
    if (const GameSettings* settings = GameSettings::Instance()) Lifecycle::OpenUrl(settings->storePageURL);
}

void AskForReview::EmailSupport() {
    const GameSettings* settings = GameSettings::Instance();
    if (!settings || settings->supportEmail.empty()) return;
    const DeviceProfile& device = DeviceProfile::Current();
    const std::string body = fmt::format(
        "Please tell us how we can improve Brumblo: \n\n\n\n\n\n\n\n________\n\nVersion: {}\n\nModel: {}\n\nOS: "
        "{}\n\n________",
        System::GameVersion(), device.model, device.operatingSystem);
    // The escaping keeps an "&" or a line break in the text from ending the body early.
    Lifecycle::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", settings->supportEmail,
                                   MyEscapeURL("Brumblo feedback"), MyEscapeURL(body)));
}
