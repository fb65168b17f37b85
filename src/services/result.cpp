/*
 * Turns a service error into fixed English text, held in literals that outlive any caller.
 */
#include "services/result.hpp"

namespace wk {

std::string_view ErrorText(ServiceError error) {
    switch (error) {
        case ServiceError::Unreachable: return "the host cannot be reached";
        case ServiceError::TimedOut: return "the host did not answer in time";
        case ServiceError::Unauthorized: return "not signed in";
        case ServiceError::Denied: return "permission denied";
        case ServiceError::Invalid: return "the request was refused as invalid";
        case ServiceError::Taken: return "already taken";
        case ServiceError::TooManyAttempts: return "too many attempts";
        // Shares the final return with any value outside the enum, so the function never runs off
        // its end.
        case ServiceError::HostFailed: break;
    }
    return "the host failed";
}

}  // namespace wk
