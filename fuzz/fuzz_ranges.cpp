// Reference-range files as a service PC or the cloud puts them: the first
// byte picks the file the rest replaces (user, factory, deleted species,
// extra species), the others hold what a fresh store wrote. Loading brings
// the file up to date once: a second load of what it wrote changes nothing.
#include "fakerangeservices.h"
#include "fuzzsupport.h"
#include "refrange/rangefiles.h"
#include "refrange/referencerangeinterface.h"

#include <QFile>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const QList<QByteArray> defaults = [] {
        for (const char* name : kFiles)
            QFile::remove(RangeFiles::path(name));
        const ReferenceRangeInterface fresh(std::make_shared<FakeRangeServices>());
        return allContents();
    }();
    for (int i = 0; i < int(std::size(kFiles)); ++i)
        put(kFiles[i], defaults.at(i));
    put(kFiles[data[0] % std::size(kFiles)], FuzzSupport::bytes(data + 1, size - 1));

    auto services = std::make_shared<FakeRangeServices>();
    ReferenceRangeInterface first(services);
    const QList<QByteArray> written = allContents();
    ReferenceRangeInterface second(services);
    FUZZ_CHECK(allContents() == written);
    return 0;
}
