// What the program's data layer reads from each data folder given, as one line of JSON
// each: the country list's names, or null and the problem when the list is refused, and
// the flag descriptions. The scripts that check the program against its data set (the
// screen-reader walks, the browser test, through tools/vexora_data.py) read it here, so
// that the data set's rules are written once, in src/data/.
#include "data/CountryList.h"
#include "data/FlagDescriptions.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <variant>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList folders = app.arguments().mid(1);
    for (const QString &folder : folders) {
        QJsonObject read;
        const auto list = ReadCountryListFile(folder);
        if (const auto *names = std::get_if<CountryNameList>(&list)) {
            QJsonArray array;
            for (const QString &name : *names)
                array.append(name);
            read.insert(QStringLiteral("names"), array);
        } else {
            const auto &refused = std::get<FileProblem>(list);
            read.insert(QStringLiteral("names"), QJsonValue::Null);
            read.insert(QStringLiteral("problem"),
                        refused.file + QStringLiteral(": ") + refused.problem);
        }
        QJsonObject descriptions;
        const FlagDescriptions described = ReadFlagDescriptionsFile(folder);
        for (auto it = described.cbegin(); it != described.cend(); ++it)
            descriptions.insert(it.key(), it.value());
        read.insert(QStringLiteral("descriptions"), descriptions);
        const QByteArray line = QJsonDocument(read).toJson(QJsonDocument::Compact) + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    }
    return 0;
}
