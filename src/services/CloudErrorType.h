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
    UserCodeGenerationLimitOver = 99,
};

}  // namespace Velmora
