#include <QApplication>

#include "app/formprogram.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velkortools"));
    QApplication::setApplicationDisplayName(QStringLiteral("VelkorTools"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));

    TFormProgram window;
    FormProgram = &window;
    window.show();
    const int code = QApplication::exec();
    FormProgram = nullptr;
    return code;
}
