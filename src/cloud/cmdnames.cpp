/*
 * Expands the shared name list into initializer elements; the trailing comma is legal.
 */
#include "cloud/cmdnames.h"

QStringList CloudCommands::all()
{
#define CLOUD_CMD_LIST(name) name,
    return {CLOUD_CMD_NAMES(CLOUD_CMD_LIST)};
#undef CLOUD_CMD_LIST
}
