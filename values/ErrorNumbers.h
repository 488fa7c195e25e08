#pragma once
// The numbered errors that the value statements return (0 is success). The
// texts belong to the error reporter.
namespace zx::errors {

inline constexpr int None = 0;
inline constexpr int IllegalVariableName = 27;
inline constexpr int NotDefinedVariable = 28;
inline constexpr int NotCorrectArithmeticExpression = 29;  // followed by the detail
inline constexpr int ArrayIndexOutOfRange = 30;
inline constexpr int NotCorrectIndexExpression = 31;
inline constexpr int IllegalInstruction = 32;
inline constexpr int NotCorrectLogicalExpression = 33;     // followed by the detail
inline constexpr int NameAlreadyDefined = 35;
inline constexpr int TooManyDimensions = 36;
inline constexpr int NameIsFunctionName = 37;
inline constexpr int NotCorrectArraySize = 38;
inline constexpr int ArrayCapacityExceeded = 39;
inline constexpr int NotCorrectStringExpression = 52;      // followed by the detail
inline constexpr int NoDataFound = 59;
inline constexpr int OutOfData = 60;

}  // namespace zx::errors
