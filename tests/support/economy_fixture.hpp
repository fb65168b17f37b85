// The fixture of tests that run the city's long-lived managers on tables and records of their own.
#pragma once

#include "direct/direct_transport.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "services/services.hpp"
#include "support/records_fixture.hpp"

namespace wk {

// It starts with the built-in tables and a new game. Change either, then sign in.
class EconomyTest : public RecordsTest {
protected:
    EconomyTest();

    void SignIn();
    // Saves, forgets every record and buff, loads, and signs in again.
    void Restart();
    void RunSeconds(float seconds);
    // Tells the managers that the game has been paused that long.
    static void ComeBackAfter(int seconds);

    FirebaseCommonData& tables = PullSourceManager::commonData;

private:
    DirectTransport host;
    Services services{host, {.hostUrl = DirectTransport::kUrl}};
};

}  // namespace wk
