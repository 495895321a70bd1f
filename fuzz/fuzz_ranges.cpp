// Reference-range files as a service PC or the cloud puts them: the first
// byte picks the file the rest replaces (user, factory, deleted species,
// extra species), the others hold what a fresh store wrote. Loading brings
// the file up to date once: a second load of what it wrote changes nothing.
#include "fakerangeservices.h"
#include "fuzzsupport.h"
#include "refrange/rangefiles.h"
#include "refrange/rangekeys.h"
#include "refrange/referencerangeinterface.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QSet>

#include <iterator>

FUZZ_SETUP

namespace {

const char* const kFiles[] = {RangeFiles::kUserFile, RangeFiles::kFactoryFile,
                              RangeFiles::kBackupFile, RangeFiles::kExtraSpeciesFile};

QByteArray contents(const char* name)
{
    QByteArray bytes;
    RangeFiles::read(RangeFiles::path(name), &bytes);
    return bytes;
}

QList<QByteArray> allContents()
{
    QList<QByteArray> all;
    for (const char* name : kFiles)
        all << contents(name);
    return all;
}

void put(const char* name, const QByteArray& bytes)
{
    QFile file(RangeFiles::path(name));
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

// What the files held after a file of one kind (no JSON, an empty tree),
// that file's own content left out when it still held the input.
struct Rejected
{
    QList<QByteArray> files;
    bool keptAsGiven = false;
    bool operator==(const Rejected& other) const
    {
        return files == other.files && keptAsGiven == other.keptAsGiven;
    }
};

QVariantMap firstOnly(const QVariantMap& map)
{
    return map.isEmpty() ? map : QVariantMap{{map.firstKey(), map.first()}};
}

QVariantMap smallest(const QVariantMap& tree)
{
    QVariantMap small;
    for (const QString& species : {RangeKeys::kRat, RangeKeys::kMouse}) {
        QVariantMap sexes = firstOnly(tree.value(species).toMap());
        for (auto sex = sexes.begin(); sex != sexes.end(); ++sex)
            *sex = firstOnly(sex->toMap());
        small.insert(species, sexes);
    }
    return small;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const QList<QByteArray> defaults = [] {
        for (const char* name : kFiles)
            QFile::remove(RangeFiles::path(name));
        const ReferenceRangeInterface fresh(std::make_shared<FakeRangeServices>());
        // The files a fresh store wrote, cut down to its rat and mouse (which
        // it would add back) of one sex and age each: the same shapes for the
        // input to meet, without parsing every species of two full files
        // twice an input.
        for (const char* name : kFiles) {
            bool ok = false;
            const QVariantMap tree = RangeFiles::parse(contents(name), &ok);
            if (ok && !tree.isEmpty())
                put(name, RangeFiles::serialize(smallest(tree)));
        }
        const ReferenceRangeInterface settled(std::make_shared<FakeRangeServices>());
        return allContents();
    }();
    const int which = int(data[0] % std::size(kFiles));
    const QByteArray input = FuzzSupport::bytes(data + 1, size - 1);
    // The store takes a file only through the parser. A file that is no
    // JSON, and one that parses to an empty tree (an empty text, "{}", any
    // array), thus lead to one outcome each whatever their bytes: the store
    // rebuilds its files from the built-in species, the costliest road, or
    // leaves that file as it is. The first input of each such kind and file
    // takes the file road, whose outcome is kept; the others only meet the
    // parser, and one in 256 takes the road again and must end the same way.
    bool parsed = false;
    const bool empty = RangeFiles::parse(input, &parsed).isEmpty();
    const int kind = !parsed ? 0 : empty ? 1 : -1;
    const int key = which * 2 + kind;
    static QHash<int, Rejected> rejected;
    static unsigned sampled = 0;
    if (kind >= 0 && rejected.contains(key) && ++sampled % 256 != 0)
        return 0;
    for (int i = 0; i < int(std::size(kFiles)); ++i)
        put(kFiles[i], defaults.at(i));
    put(kFiles[which], input);

    auto services = std::make_shared<FakeRangeServices>();
    ReferenceRangeInterface first(services);
    const QList<QByteArray> written = allContents();
    if (kind >= 0) {
        Rejected outcome{written, written.at(which) == input};
        if (outcome.keptAsGiven)
            outcome.files[which].clear();
        FUZZ_CHECK(!rejected.contains(key) || rejected.value(key) == outcome);
        rejected.insert(key, outcome);
    }
    // Most inputs end in a few outcomes (a broken file rebuilt from the
    // built-in ranges, say): an outcome once loaded again unchanged is so
    // again, with the same services, and needs no second load.
    static QSet<QByteArray> stable;
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const QByteArray& bytes : written)
        digest.addData(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
    digest.addData(QByteArray::number(services->referenceBig) + ',' +
                   QByteArray::number(services->factoryReferenceBig));
    if (stable.contains(digest.result()))
        return 0;
    ReferenceRangeInterface second(services);
    FUZZ_CHECK(allContents() == written);
    stable.insert(digest.result());
    return 0;
}
