// The words of the messages: the species and sample-type words in the
// current language, the sample's quality, and the escaping of texts.
#include "hl7msg.h"

#include "config/interfacelanguage.h"
#include "links/hl7messagebytes.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace {

struct WordRow
{
    const char* chinese;
    const char* english;
    std::initializer_list<const char*> accepted;
    bool immuneOnly = false;
};

// Accepted species words, every language the screens offer. "Kрыса" begins
// with a Latin K, as the Russian screens have always written it.
const WordRow kSpecies[] = {
    {"猫", "cat", {"猫", "Cat", "cat", "Chat", "Gatto", "Кошка", "Gato", "Katze", "Kot", "Kedi"}},
    {"狗",
     "dog",
     {"狗", "Dog", "dog", "Chien", "Cane", "Собака", "Perro", "Hund", "Pies", "Köpek", "Cachorro"}},
    {"马",
     "horse",
     {"马", "Horse", "horse", "Cheval", "Cavallo", "Лошадь", "Caballo", "Pferd", "Koń", "At",
      "Cavalo"}},
    {"奶牛",
     "cow",
     {"奶牛", "Cow", "cow", "Vache", "Mucca", "Корова", "Vaca", "Kuh", "Krowa", "İnek"}},
    {"牛", "ox", {"牛", "Ox", "ox", "Boeuf", "Bue", "Бык", "Buey", "Ochse", "Wół", "Sığır", "Boi"}},
    {"兔子",
     "rabbit",
     {"兔子", "Rabbit", "rabbit", "Lapin", "Coniglio", "Кролик", "Conejo", "Hase", "Królik",
      "Tavşan", "Coelho"}},
    {"大象",
     "elephant",
     {"大象", "Elephant", "elephant", "Elefante", "Слон", "Elefant", "Słoń", "Fil"}},
    {"山羊",
     "goat",
     {"山羊", "Goat", "goat", "Chèvre", "Capra", "Коза", "Cabra", "Ziege", "Koza", "Keçi"}},
    {"猴子",
     "monkey",
     {"猴子", "Monkey", "monkey", "Singe", "Scimmia", "Обезьяна", "Mono", "Affe", "Małpa", "Maymun",
      "Macaco"}},
    {"绵羊",
     "sheep",
     {"绵羊", "Sheep", "sheep", "Mouton", "Pecora", "Овца", "Oveja", "Schaf", "Owca", "Koyun",
      "Ovelha"}},
    {"猪",
     "pig",
     {"猪", "Pig", "pig", "Cochon", "Maiale", "Свинья", "Cerdo", "Schwein", "Świnia", "Domuz",
      "Porco"}},
    {"大鼠", "rat", {"大鼠", "Rat", "rat", "Ratto", "Kрыса", "Rata", "Ratte", "Szczur", "Rato"}},
    {"小鼠",
     "mouse",
     {"小鼠", "Mouse", "mouse", "Souris", "Topo", "Мышь", "Ratón", "Maus", "Mysz", "Fare"}},
};

const WordRow kSampleTypes[] = {
    {"全血",
     "whole blood",
     {"全血", "whole blood", "Whole Blood", "Sang Total", "Sangue intero", "Цельная кровь",
      "Sangre Total", "Krew żylna", "Vollblut", "Tam Kan", "Sangue Total"}},
    {"血清",
     "serum",
     {"血清", "serum", "Serum", "Sérum", "Siero", "Сыворотка", "Suero", "Surowica", "Soro"}},
    {"血浆", "plasma", {"血浆", "plasma", "Plasma", "Плазма", "Osocze", "Plazma"}},
    {"粪便",
     "Stool",
     {"粪便", "Stool", "Sgabello", "стул", "Heces", "Tabouret", "Schemel", "Stołek"},
     true},
    {"结膜上皮细胞",
     "Conjunctival epithelial cells",
     {"结膜上皮细胞", "Conjunctival epithelial cells", "Cellule epiteliali congiuntivali",
      "эпителиальные клетки коньюктивы", "Células epiteliales conjuntivales",
      "Cellules épithéliales conjonctivales", "Bindehautepithelzellen",
      "Komórki nabłonka spojówki"},
     true},
    {"口腔上皮细胞",
     "Oral Epithelial Cells",
     {"口腔上皮细胞", "Oral Epithelial Cells", "Cellule epiteliali orali",
      "Оральные эпителиальные клетки", "Células Epiteliales Orales", "Cellules épithéliales orales",
      "Orale Epithelzellen", "Komórki nabłonka jamy ustnej", "Oral Epitel Hücreleri",
      "Células Epiteliais Orais"},
     true},
};

// Portuguese words the immunoassay messages have never recognised.
const std::initializer_list<const char*> kPortugueseWords = {
    "Cachorro", "Cavalo", "Boi",  "Coelho",       "Macaco",
    "Ovelha",   "Porco",  "Rato", "Sangue Total", "Soro"};

bool chinese()
{
    return InterfaceLanguage::current() == InterfaceLanguage::CH;
}

// The rows that accept each word, for the look-ups of one table: a batch
// looks up two words a message, and comparing each with a hundred words
// cost more than the rest of the patient's segments.
struct WordIndex
{
    struct Words
    {
        QString chinese;
        QString english;
    };
    // A word of a row the look-up skips, or a Portuguese word of the
    // immunoassay look-up, is absent or maps to none: the text stays.
    QHash<QString, const Words*> plain;
    QHash<QString, const Words*> immune;
    std::vector<Words> rows;
};

template <size_t N> WordIndex makeIndex(const WordRow (&table)[N])
{
    WordIndex index;
    index.rows.reserve(N);
    for (const WordRow& row : table)
        index.rows.push_back({QString::fromUtf8(row.chinese), QString::fromUtf8(row.english)});
    for (const char* word : kPortugueseWords)
        index.immune.insert(QString::fromUtf8(word), nullptr);
    // The first row that lists a word is the one it takes.
    for (size_t r = 0; r < N; ++r) {
        for (const char* word : table[r].accepted) {
            const QString text = QString::fromUtf8(word);
            if (!table[r].immuneOnly && !index.plain.contains(text))
                index.plain.insert(text, &index.rows[r]);
            if (!index.immune.contains(text))
                index.immune.insert(text, &index.rows[r]);
        }
    }
    return index;
}

QString lookUp(const WordIndex& index, const QString& text, bool immune)
{
    const QHash<QString, const WordIndex::Words*>& words = immune ? index.immune : index.plain;
    const auto found = words.constFind(text);
    if (found == words.constEnd() || !*found)
        return text;
    return chinese() ? (*found)->chinese : (*found)->english;
}

const WordIndex& speciesIndex()
{
    static const WordIndex index = makeIndex(kSpecies);
    return index;
}

const WordIndex& sampleIndex()
{
    static const WordIndex index = makeIndex(kSampleTypes);
    return index;
}

} // namespace

QString HL7msg::escape(const QString& text)
{
    // Most texts hold none of the delimiters: they are passed on as they are.
    const auto delimiter = [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x80 && kHl7Delimiters[u];
    };
    if (std::none_of(text.cbegin(), text.cend(), delimiter))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += "\\E\\";
            break;
        case '|':
            out += "\\F\\";
            break;
        case '^':
            out += "\\S\\";
            break;
        case '~':
            out += "\\R\\";
            break;
        case '&':
            out += "\\T\\";
            break;
        // A line end would end the segment, so it travels as its byte.
        case '\r':
            out += "\\X0D\\";
            break;
        case '\n':
            out += "\\X0A\\";
            break;
        // The frame's start and end bytes mean nothing inside a text.
        case 0x0B:
        case 0x1C:
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString HL7msg::speciesWord(const QString& text, bool immune)
{
    return lookUp(speciesIndex(), text, immune);
}

QString HL7msg::sampleWord(const QString& text, bool immune)
{
    return lookUp(sampleIndex(), text, immune);
}

QString HL7msg::sampleQuality(int errorCode, int grade)
{
    const bool zh = chinese();
    const QString icterus = grade & 4 ? " 3+" : grade & 2 ? " 2+" : grade & 1 ? " 1+" : "";
    QString hemolysis = grade & 32 ? " 3+" : grade & 16 ? " 2+" : grade & 8 ? " 1+" : "";
    // The one form the receivers have always got without the blank.
    if (zh && (errorCode & 7) == 2)
        hemolysis = hemolysis.mid(1);
    QStringList parts;
    if (errorCode & 1)
        parts << (zh ? QStringLiteral("黄疸") : QStringLiteral("icterus")) + icterus;
    if (errorCode & 2)
        parts << (zh ? QStringLiteral("溶血") : QStringLiteral("hemolysis")) + hemolysis;
    if (errorCode & 4)
        parts << (zh ? QStringLiteral("脂血") : QStringLiteral("lipemia"));
    return parts.join(' ');
}
