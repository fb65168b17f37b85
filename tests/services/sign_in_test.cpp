/*
 * Signs guests and named accounts in and out on two devices of one host, and checks which id and
 * which rights each one ends up with. A session is kept in the phone's data folder, so a restart
 * with the same folder resumes it. Calls run in the order they were made, and signing out takes
 * its place among them.
 */
#include "services/services_test.hpp"

namespace wk {
namespace {

using SignInTest = ServicesTest;

const Credential kAnn{"social", "Ann", "open sesame"};

TEST_F(SignInTest, AGuestStaysSignedInAcrossRunsButNotAcrossHosts) {
    const std::string id = SignInGuest(*phone);
    EXPECT_THAT(id, testing::MatchesRegex("[A-Za-z0-9]{28}"));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(data.Path() / "session.json").permissions(),
              perms::owner_read | perms::owner_write);

    ServiceSettings elsewhere = Settings(data.Path());
    // A session is bound to its kind of host, so the phone starts signed out here. The file stays,
    // and the next restart with the usual settings finds the guest again.
    elsewhere.isOwnHost = false;
    Restart(elsewhere);
    EXPECT_FALSE(phone->signIn.IsSignedIn());

    Restart(Settings(data.Path()));
    EXPECT_TRUE(phone->signIn.IsAnonymous());
    // Signing in as a guest while already one gives the same id instead of a new account.
    EXPECT_EQ(SignInGuest(*phone), id);
    EXPECT_TRUE(Finish(phone->database.Get("Users/" + id)));

    phone->signIn.SignOut();
    Restart(Settings(data.Path()));
    EXPECT_FALSE(phone->signIn.IsSignedIn());
}

TEST_F(SignInTest, LinkingKeepsTheIdAndOpensTheAccountToASecondDevice) {
    const std::string id = SignInGuest(*phone);
    EXPECT_TRUE(Finish(phone->signIn.LinkWithCredential(kAnn)));
    EXPECT_TRUE(Finish(phone->signIn.LinkWithCredential(kAnn))) << "a repeat, as after a lost answer";
    EXPECT_EQ(Finish(phone->signIn.LinkWithCredential({"social", "Ann", "wrong guess"})).Error(),
              ServiceError::Unauthorized);
    EXPECT_EQ(phone->signIn.ProviderId(), "social");

    SignInGuest(tablet);
    // The tablet has a guest of its own, and the credential already belongs to the phone's
    // account. The refusal leaves that guest as it was.
    EXPECT_EQ(Finish(tablet.signIn.LinkWithCredential(kAnn)).Error(), ServiceError::Taken);
    EXPECT_TRUE(tablet.signIn.IsAnonymous());

    EXPECT_TRUE(Finish(tablet.signIn.SignInWithCredential(kAnn)));
    EXPECT_EQ(tablet.signIn.UserId(), id);
    tablet.signIn.SignOut();
    Run();
    // The tablet's sign-out ends only its own session; the phone on the same account can still
    // read.
    EXPECT_TRUE(Finish(phone->database.Get("Users/" + id)));
}

TEST_F(SignInTest, GuessingAPassphraseIsRateLimited) {
    EXPECT_EQ(Finish(phone->signIn.SignInWithCredential({"social", "Ann", "short"})).Error(), ServiceError::Invalid);
    // Creates the account whose passphrase the tablet then guesses.
    ASSERT_TRUE(Finish(phone->signIn.SignInWithCredential(kAnn)));
    // From the fourth failure on, each makes the next try wait.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Finish(tablet.signIn.SignInWithCredential({"social", "Ann", "wrong guess"})).Error(),
                  ServiceError::Unauthorized);
    // Even the right passphrase is refused during the wait, so the answer tells nothing about the
    // guess. A minute later it is accepted.
    EXPECT_EQ(Finish(tablet.signIn.SignInWithCredential(kAnn)).Error(), ServiceError::TooManyAttempts);
    EXPECT_FALSE(tablet.signIn.IsSignedIn());
    now += 1min;
    EXPECT_TRUE(Finish(tablet.signIn.SignInWithCredential(kAnn)));
    EXPECT_EQ(tablet.signIn.UserId(), phone->signIn.UserId());
}

TEST_F(SignInTest, SigningOutKeepsItsPlaceInLine) {
    const std::string flag = "Users/" + SignInGuest(*phone) + "/userAssetData/unavailableAccount";
    phone->database.Get("Events");
    // This write was queued before the sign-out, so it still goes out with the session and reaches
    // the host. The read that follows the sign-out is unauthorized.
    phone->database.SetBool(flag, true);
    phone->signIn.SignOut();
    EXPECT_EQ(Finish(phone->database.Get(flag)).Error(), ServiceError::Unauthorized);
    EXPECT_EQ(host.Get(flag), "true");

    const auto overtaken = phone->signIn.SignInAnonymously();
    phone->signIn.SignOut();
    // The sign-out overtakes a sign-in that is still pending, which must then fail and not sign
    // the player in late.
    EXPECT_FALSE(Finish(overtaken));
    EXPECT_FALSE(phone->signIn.IsSignedIn());
}

TEST_F(SignInTest, OneSeedGivesOneId) {
    DirectTransport twin;
    Services device(twin, Settings());
    device.signIn.SignInAnonymously();
    device.Poll();
    // Two separate hosts give their first guest the same id, so runs that start from the same seed
    // can be repeated.
    EXPECT_EQ(device.signIn.UserId(), SignInGuest(*phone));
}

}  // namespace
}  // namespace wk
