// What the download server and an update package bring: the version
// description "version.xml" (the first byte picks the look-up), and the
// archive listings whose entries must not leave their folder.
#include "common/archivelisting.h"
#include "config/updatesoftconfiguration.h"
#include "fuzzsupport.h"
#include "update/packagestaging.h"

#include <iterator>

FUZZ_SETUP

namespace {

const char* const kLookups[][3] = {
    {"version", "Corvianta1", "H606"},
    {"version_zh", "Corvianta1", "V4soft"},
    {"salesen", "Sales", "V"},
    {"ch", "Corvianta1", "V4soft"},
};

void checkDescription(quint8 selector, const QByteArray& text)
{
    const auto& lookup = kLookups[selector % std::size(kLookups)];
    const QString value = UpdateSoftConfiguration::valueIn(text, lookup[0], lookup[1], lookup[2]);
    FUZZ_CHECK(UpdateSoftConfiguration::valueIn(text, lookup[0], lookup[1], lookup[2]) == value);
}

// An entry that is absolute or climbs out with ".." is refused.
void checkListing(const QByteArray& listing)
{
    const QStringList staged = PackageStaging::unsafeEntries(listing);
    const QStringList printer = ArchiveListing::unsafeEntries(QString::fromUtf8(listing));
    // 7za writes the line before the entries as it is; the printer's reader
    // looks for it so, the package reader trimmed.
    bool entries = false;
    bool exactStart = false;
    for (const QString& line : QString::fromUtf8(listing).split(QLatin1Char('\n'))) {
        const QString text = line.trimmed();
        exactStart = exactStart || line == QLatin1String("----------");
        entries = entries || text == QLatin1String("----------");
        if (!entries || !text.startsWith(QLatin1String("Path = ")))
            continue;
        const QString path = text.mid(7);
        if (!path.startsWith(QLatin1Char('/')) &&
            !path.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            continue;
        FUZZ_CHECK(staged.contains(path));
        FUZZ_CHECK(!exactStart || printer.contains(path));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray text = FuzzSupport::bytes(data + 1, size - 1);
    checkDescription(data[0], text);
    checkListing(text);
    return 0;
}
