// The signed-in account: every save of its game, and every way in which playing it can end.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "services/database/database.hpp"

namespace wk {

class FirebaseManager : public Singleton<FirebaseManager> {
public:
    // Null until start-up has read the local save.
    static inline SignIn* auth = nullptr;
    static inline Database* reference = nullptr;

    // False until start-up has read the local save, so that no save can write empty records over it.
    static bool IsSignedIn() { return auth && auth->IsSignedIn(); }
    // The account's short id: its name until it picks one.
    static std::string DefaultName() { return ShortId(auth->UserId()); }
    static std::string ShortId(std::string_view id);
    // The game on this device is that of an account which is not signed in, so the host may lack some or all of it.
    static bool HasStrandedGame();
    // From the end of sign-in until the game heads back to the login scene.
    bool IsPlaying() const { return isPlaying; }

    // Starts the services and enters the login scene.
    void InitFirebase();

    // Signing in. Each answer says whether it worked, and nothing goes on without an account.

    static Pending<> AnonymousSignIn() { return auth->SignInAnonymously(); }
    // The sign-in sheet, on behalf of either provider. Nothing when the player closes it.
    static Future<std::optional<Credential>> InitAndSignInFacebook();
    static Future<std::optional<Credential>> SigninWithApple();
    static Pending<> SignInFireBase(const Credential& credential) { return auth->SignInWithCredential(credential); }
    // The guest keeps its id, and so its record. `Taken` when the identity is another account's.
    static Pending<> LinkAccWithAnonymity(const Credential& credential) { return auth->LinkWithCredential(credential); }
    void SignOutFirebase(bool isDisChat);

    // Saving (sync/saving.cpp)

    static void SaveOnDevice();
    // To the device, then to the host if possible. `onDone` runs only once the host has the record.
    void SaveData(Action onDone = {});
    // Also restarts the periodic save.
    void SaveDataImmediately(Action onDone = {});
    void AutoSyncData();
    void StopAutoSyncData() { autoSyncCorou.Stop(); }

    // The end of sign-in: starts the periodic save, and watches for another device and for maintenance.
    void BeginPlaying();

    // These three lead back to the login scene.
    void LogOut();
    void AbandonGuestAccount();
    void ResetGameData();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    bool MayPush() const;
    Task AutoSyncIE();
    Task PushIE();
    TaskOf<bool> PushOnceIE();
    void StopSaving();

    void OnDeviceIDChange(const Result<Snapshot>& report);
    void OnMaintain(const Result<Snapshot>& report);
    void OnSessionLost();
    Task LogOutIE();
    void ReturnToLogin(Action onSceneLeft);
    Task ReturnToLoginIE(Action onSceneLeft);
    static void ShelveGame();
    void DropGameAndSignOut();

    bool isPlaying = false;
    std::string watchedDevicePath;
    TaskHandle autoSyncCorou;
    TaskHandle push;
    TaskHandle logOut;
    std::vector<Action> awaitingPush;  // one for each save that no push has picked up yet
    std::vector<Action> pushing;       // those the push under way answers; the two swap, keeping their room
};

}  // namespace wk
