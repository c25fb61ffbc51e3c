// Saving to and restoring from the games service's one slot. Every path ends by hiding the busy indicator.

#include "data/save/FileAccesser.h"
#include "data/save/UserSerializationData.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "services/BusyIndicator.h"
#include "services/facade/APIManager.h"
#include "services/facade/GooglePlayGamesAPI.h"
#include "services/facade/NativeDialog.h"
#include "services/server/NetworkManager.h"

namespace {

constexpr const char* LOAD_TITLE = "cloud_load_title";
constexpr const char* SAVE_TITLE = "cloud_save_title";

// Being a plain function, it can be passed wherever a dialog wants an action, which lets a path
// end with the dialog's closing.
void HideIndicator() {
    ShowBusyIndicator(false);
}

// Puts a slot's time behind a localized question and runs `onYes` only on agreement. The slot is
// needed just for the text; an `onYes` that needs it later must hold its own copy.
void AskAboutSlot(const char* titleKey, const char* questionKey, const SavedGameMetadata& slot,
                  NativeDialog::Action onYes) {
    const bool korean = LocalLanguageManager::SelectCode == LocalLanguageManager::CountryCode::KR;
    // There is no space between the question and the date, so the localized text must bring its
    // own separator. For 5 March 2024 at 14:07:09, Korean reads "2024-03-05 14:07:09" and the
    // other languages "03/05/2024 14:07:09".
    const std::string question = fmt::format("{}{} {}", LocalLanguageManager::GetLocalString(questionKey),
                                             slot.LastModified.ToString(korean ? "yyyy-MM-dd" : "MM/dd/yyyy"),
                                             slot.LastModified.ToString("HH:mm:ss"));
    // No and dismissal end the path here and so hide the indicator. Yes leaves it up, because
    // `onYes` goes on to a read or a commit that hides it later.
    NativeDialog::Ask(LocalLanguageManager::GetLocalString(titleKey), question, std::move(onYes), HideIndicator,
                      HideIndicator);
}

void TellStatus(const char* titleKey, SavedGameRequestStatus status) {
    NativeDialog::Tell(LocalLanguageManager::GetLocalString(titleKey), fmt::format("Status={}", status), HideIndicator);
}

void ReportLoadFailure(SavedGameRequestStatus status) {
    Log::Error("Failed to load data. status:{}", status);
    TellStatus(LOAD_TITLE, status);
}

void ReportSaveFailure(SavedGameRequestStatus status) {
    Log::Error("Failed to save data. status:{}", status);
    TellStatus(SAVE_TITLE, status);
}

int64_t SavedAccountID() {
    return UserSerializationData::Instance->GetSerializationData().UserAccountInfo.AccountID;
}

// Hands the bytes over and then compares account IDs. The old ID must be read before the callback,
// which may replace the save. With an empty callback the ID stays the same and the login is kept.
void Restore(const APIManager::BytesCallback& callback, const Bytes& bytes) {
    const int64_t accountBefore = SavedAccountID();
    if (callback) callback(bytes);
    // The next login loop logs the restored account in.
    if (SavedAccountID() != accountBefore) NetworkManager::ClearLoginAccount();
    HideIndicator();
}

} // namespace

// When signed out, nothing is shown and the callback never runs.
void APIManager::LoadCloud(BytesCallback callback) {
    if (Platform::IsSignedIn()) StartRoutine(LoadCloudData(std::move(callback)));
}

// The callback is taken by value because the routine goes on after `LoadCloud` has returned; a
// reference would dangle after the first wait.
Routine APIManager::LoadCloudData(BytesCallback callback) {
    co_await NextFrame();
    ShowBusyIndicator(true);
    PlayGamesAPI->OpenCloudData(
        [self = Handle<APIManager>(this), callback](const auto& slot) { self->ConfirmCloudLoad(slot, callback); },
        [](SavedGameRequestStatus status) {
            Log::Error("Failed to open(for load) data. status:{}", status);
            HideIndicator();
        });
}

void APIManager::ConfirmCloudLoad(const SavedGameMetadata& slot, const BytesCallback& callback) {
    // An empty description marks a slot that was never written, since each commit stores a
    // description. There is nothing to restore, so the player is told so instead of being asked.
    if (slot.Description.empty()) return OnShowDialogOKButtons(LOAD_TITLE, "cloud_load_empty", HideIndicator);
    AskAboutSlot(LOAD_TITLE, "cloud_load_question_msg", slot,
                 [self = Handle<APIManager>(this), slot, callback] { self->ReadCloud(slot, callback); });
}

void APIManager::ReadCloud(const SavedGameMetadata& slot, const BytesCallback& callback) {
    const auto onRead = [self = Handle<APIManager>(this), callback](const Bytes& bytes) {
        // The bytes are parsed into a throwaway record just to prove that they hold a save. The
        // callback later gets the raw bytes, not this record.
        QPSerializationData trial;
        if (!FileAccesser::GetSerializeData(ByteSpan(bytes), trial)) {
            // The read itself succeeded here, so the status is chosen locally to send unreadable
            // bytes down the same path as a failed read.
            return ReportLoadFailure(SavedGameRequestStatus::BadInputError);
        }
        // The save is replaced only when this dialog closes, so the callback may run long after
        // the read. The lambda therefore owns copies of both the callback and the bytes.
        self->OnShowDialogOKButtons(LOAD_TITLE, "cloud_load_success", [callback, bytes] { Restore(callback, bytes); });
    };
    PlayGamesAPI->LoadCloudData(slot, onRead, ReportLoadFailure);
}

void APIManager::SaveCloud(const QPSerializationData& record) {
    if (!Platform::IsSignedIn()) return;
    // The record is turned into bytes before the routine starts. What gets stored is the state at
    // the time of the call, and the caller's record need not outlive it.
    std::optional<Bytes> bytes = FileAccesser::GetSerializeData(record);
    if (!bytes) return ReportSaveFailure(SavedGameRequestStatus::BadInputError);
    StartRoutine(SaveCloudData(std::move(*bytes)));
}

Routine APIManager::SaveCloudData(Bytes bytes) {
    co_await NextFrame();
    ShowBusyIndicator(true);
    PlayGamesAPI->OpenCloudData(
        [self = Handle<APIManager>(this), bytes](const SavedGameMetadata& slot) {
            // `slot` is a reference that may be gone by the time the player answers, so the commit
            // carries copies of the slot and the bytes.
            const auto commit = [self, slot, bytes] { self->CommitCloud(slot, bytes); };
            // A slot without a description holds no earlier save to lose, so it is written without
            // a question.
            if (slot.Description.empty()) return commit();
            AskAboutSlot(SAVE_TITLE, "cloud_save_question_msg", slot, commit);
        },
        [](SavedGameRequestStatus status) {
            Log::Error("Failed to open(for save) data. status:{}", status);
            HideIndicator();
        });
}

void APIManager::CommitCloud(const SavedGameMetadata& slot, const Bytes& bytes) {
    const auto onSaved = [self = Handle<APIManager>(this)] {
        self->OnShowDialogOKButtons(SAVE_TITLE, "cloud_save_success", HideIndicator);
    };
    PlayGamesAPI->SaveCloudData(slot, bytes, onSaved, ReportSaveFailure);
}
