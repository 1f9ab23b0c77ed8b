#pragma once
// Why a cloud operation failed; each backup or restore step reports one of these.
namespace Velmora {

enum class CloudErrorType {
    Cancelled = 0,
    CannotConnect = 1,
    InsertDataFailed = 2,
    SelectDataFailed = 3,
    DataNotFound = 4,
    PasswordIncorrect = 5,
    RestoreInvalid = 6,
    // The server refuses the code for a while after too many wrong passwords, for it or from this address.
    TooManyAttempts = 7,
    UserCodeGenerationLimitOver = 99,
};

}  // namespace Velmora
