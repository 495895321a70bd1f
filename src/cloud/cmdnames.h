/*
 * Generates one string constant per command, and the list that all() returns, from a single macro.
 * CLOUD_CMD_NAMES(X) applies the macro passed as X to each name, so a user defines a macro with
 * one parameter, expands the list with it and undefines it again. A new command therefore needs
 * just one more X(...) entry, and both the constants and all() follow. The whole list is one
 * preprocessor line, so each entry except the last must end in a backslash with nothing after it.
 */
#pragma once

#include <QString>
#include <QStringList>

// The command names of the cloud service's messages. Each constant's text is
// its own name ("CMD_PING" is "CMD_PING"). The list is written once, here.
#define CLOUD_CMD_NAMES(X)                                                                         \
    X(CMD_DEVICEID)                                                                                \
    X(CMD_ROOTPATH)                                                                                \
    X(CMD_PATHFILE)                                                                                \
    X(CMD_FILE_DOWNLOAD_TO_SERVER)                                                                 \
    X(CMD_FILE_UPLOAD_TO_CLIENT)                                                                   \
    X(CMD_FILE_UPLOAD_TO_SERVER)                                                                   \
    X(CMD_RESTOREFAC)                                                                              \
    X(CMD_MACHINEINFO)                                                                             \
    X(CMD_PING)                                                                                    \
    X(CMD_DISCONNECT)                                                                              \
    X(CMD_FILE_UPLOAD_TO_SERVER_SUCCESS)                                                           \
    X(CMD_FILE_DELETE)                                                                             \
    X(CMD_FILE_DELETE_SUCCESS)                                                                     \
    X(CMD_CHKRESULT)                                                                               \
    X(CMD_TMPDATA_FILES)                                                                           \
    X(CMD_CHKERRDATA)                                                                              \
    X(CMD_TIMECALIBRATION)                                                                         \
    X(CMD_LOGINPSD)                                                                                \
    X(CMD_ADJUSTTEMP_GET)                                                                          \
    X(CMD_ADJUSTTEMP_SET)                                                                          \
    X(CMD_RESETTIME)                                                                               \
    X(CMD_POSITION)                                                                                \
    X(CMD_PATIENTINFO)                                                                             \
    X(CMD_MACHINEERRDATA)                                                                          \
    X(CMD_QCRESULT)                                                                                \
    X(CMD_CAUPDATEINFO)                                                                            \
    X(CMD_IMMCAUPDATEINFO)                                                                         \
    X(CMD_IMMCHKERRDATA)                                                                           \
    X(CMD_IMMCHKRESULT)                                                                            \
    X(CMD_IMMTMPDATA_FILES)                                                                        \
    X(CMD_IMMQCRESULT)                                                                             \
    X(CMD_CHKRESULT_SUCCESS)                                                                       \
    X(CMD_IMMMACHINEERRDATA)                                                                       \
    X(CMD_COMMUNICATION)                                                                           \
    X(CMD_COMMUNICATION_SUCCESS)                                                                   \
    X(CMD_COMPENSATE)                                                                              \
    X(CMD_COMPENSATE_SUCCESS)                                                                      \
    X(CMD_CHKERRDATA_SUCCESS)                                                                      \
    X(CMD_IMMCHKRESULT_SUCCESS)                                                                    \
    X(CMD_IMMCHKERRDATA_SUCCESS)                                                                   \
    X(CMD_QCRESULT_SUCCESS)                                                                        \
    X(CMD_MACHINEUPDATES)                                                                          \
    X(CMD_MACHINEVERSIONS)                                                                         \
    X(CMD_UPDATEREQUEST)                                                                           \
    X(CMD_ALREADYLATEST)

// #name turns the argument into text, so CMD_PING becomes: inline const QString CMD_PING =
// QStringLiteral("CMD_PING"); with the semicolon supplied here because the list puts no separator
// between entries. inline lets the header be included in many sources while the program holds one
// object per name. QStringLiteral lays out the characters at compile time, which saves converting
// and allocating them at startup.
#define CLOUD_CMD_DECLARE(name) inline const QString name = QStringLiteral(#name);
// The constants land in the global namespace, outside CloudCommands, so a name must not clash with
// other globals, and a name entered twice fails to compile as a redefinition. They are objects
// built at startup, not integral constants: a received command has to be compared with == and
// cannot be matched in a switch. An ordinary global object defined in a source below the include
// of this header is initialised after them and may use them.
CLOUD_CMD_NAMES(CLOUD_CMD_DECLARE)
#undef CLOUD_CMD_DECLARE

namespace CloudCommands {
// Every name, in the order above.
QStringList all();
} // namespace CloudCommands
