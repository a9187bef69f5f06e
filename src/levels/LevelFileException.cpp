/*
 * Composes the text of what() at construction and copies the faults, so the exception does not
 * depend on the context that collected them.
 */
#include "levels/LevelFileException.h"

namespace VelmoraLevels {

LevelFileException::LevelFileException(const LevelFaults& faults)
    : std::runtime_error(faults.Report()), _fileName(faults.FileName()), _faults(faults.All()) {}

LevelFileException::LevelFileException(const std::string& fileName, const std::string& message)
    : std::runtime_error(fileName + ": " + message), _fileName(fileName), _faults{LevelFault{"", message}} {}

}  // namespace VelmoraLevels
