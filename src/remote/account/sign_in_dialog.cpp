/*
 * Runs the sign-in sheet as a question with one answer. Ask clears the sheet, opens it and returns
 * a future that is resolved when the sheet closes. Submit never resolves it directly: it stores
 * the credential and closes the sheet, so closing without a stored credential yields an empty
 * answer. The sign-in functions of both providers end here and differ only in the provider name
 * they pass.
 */
#include "remote/account/sign_in_dialog.hpp"

#include "foundation/app/debug_manager.hpp"
#include "remote/account/firebase_manager.hpp"

namespace wk {
namespace {

// Strips spaces only, not tabs. For "  ann " the first kept index is 2 and the last is 4, so the
// length is 4 - 2 + 1 = 3. Text made up of spaces returns early, as npos would make substr throw.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void Dialog::OpenSignInDialog(Action onCloseDialog) {
    PlayClick();
    // A tap beside a field must not throw away what has been typed.
    OpenDialog({SignInDialogI, [this] { InteractBlurBg(false); }, std::move(onCloseDialog)});
}

SignInDialog::Answer SignInDialog::Ask(std::string provider) {
    const Answer answer;
    Dialog::SignInDialogI->Reset();
    Dialog::Instance->OpenSignInDialog([answer, provider] {
        // Taken out before Reset, which clears it along with the typed passphrase.
        std::optional<Credential> credential = Dialog::SignInDialogI->entered;
        Dialog::SignInDialogI->Reset();
        if (credential)
            credential->provider = provider;
        else
            DebugManager::LogError("login with FB was failed");
        answer.Resolve(std::move(credential));
    });
    return answer;
}

Future<std::optional<Credential>> FirebaseManager::InitAndSignInFacebook() { return SignInDialog::Ask("facebook"); }
Future<std::optional<Credential>> FirebaseManager::SigninWithApple() { return SignInDialog::Ask("apple"); }

// Errors other than the two named here share the last wording.
std::string_view SignInDialog::FailureWord(ServiceError error) {
    switch (error) {
        case ServiceError::Unauthorized: return "wrong passphrase";
        case ServiceError::TooManyAttempts: return "too many tries";
        default: return "no answer";
    }
}

void SignInDialog::OnCreate() {
    nameField->onSubmit.Add(this, [this](const std::string&) { passphraseField->Focus(); });
    passphraseField->onSubmit.Add(this, [this](const std::string&) { Submit(); });
    showToggle->onValueChanged.Add(this, [this](bool isOn) { ShowPassphrase(isOn); });
    submitBtn->onClick.Add(this, [this] { Submit(); });
}

void SignInDialog::Reset() {
    entered.reset();
    nameField->SetValue("");
    passphraseField->SetValue("");
    showToggle->SetOn(false);
    hintText->SetActive(false);
}

void SignInDialog::ShowPassphrase(bool isShown) {
    const std::string typed = passphraseField->Value();
    passphraseField->isPassword = !isShown;
    // Emptied first so that putting back the same text is a real change of value under the new
    // masking.
    passphraseField->SetValue("");
    passphraseField->SetValue(typed);
}

void SignInDialog::Submit() {
    const Credential credential{
        .provider = {}, .name = Trimmed(nameField->Value()), .passphrase = passphraseField->Value()};
    // The name is judged after trimming, so spaces alone are refused, while the passphrase is kept
    // exactly as typed. Its length is in bytes: an accented letter that takes two bytes in UTF-8
    // counts twice. A refusal leaves the sheet open.
    if (credential.name.empty() || credential.passphrase.size() < Credential::kMinPassphraseBytes) {
        hintText->SetActive(true);
        hintText->SetText("login", "sheet hint", {std::to_string(Credential::kMinPassphraseBytes)});
        return;
    }
    // Must be stored before the sheet closes, because the close action reads it to form the
    // answer.
    entered = credential;
    Dialog::Instance->OnClickCloseDialog();
}

}  // namespace wk
