#include "phoneticcfg.h"

#include "common/processinstance.h"
#include "messageprompt.h"

#include <QCoreApplication>
#include <QFile>

const char* const PhoneticCfg::FILE_NAME = "./pinyin/ziku";

namespace {

ProcessInstance<PhoneticCfg> g_instance{&PhoneticCfg::resetInstanceForTest};

} // namespace

PhoneticCfg* PhoneticCfg::Instance()
{
    return g_instance.get([] { return new PhoneticCfg; });
}

void PhoneticCfg::resetInstanceForTest()
{
    delete g_instance.take();
}

PhoneticCfg::PhoneticCfg()
{
    load();
}

void PhoneticCfg::Load(PinyinDictionary& out)
{
    out = m_dictionary;
}

void PhoneticCfg::load()
{
    QFile file(QString::fromLatin1(FILE_NAME));
    if (!file.open(QIODevice::ReadOnly)) {
        MessagePrompt::show(QCoreApplication::translate("PhoneticCfg", "请确定已经安装中文字库"),
                            1);
        return;
    }
    m_dictionary = PinyinDictionary::read(file);
    file.close();
}
