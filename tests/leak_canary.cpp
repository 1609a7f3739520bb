// Leaks an object on purpose (LeakSanitizer.ReportsALeakUnderQtFrames in
// CMakeLists.txt expects the report): its private part is allocated inside
// Qt's core library, under the frames that sit below every stack of the program.
#include <QObject>

int main()
{
    auto* leaked = new QObject;
    leaked->setObjectName(QStringLiteral("leaked on purpose"));
    leaked = nullptr;
    return 0;
}
