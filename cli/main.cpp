// calvoro-cli: batch calculations, one JSON object per input line.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::fputs("calvoro-cli: not built yet\n", stderr);
    return 1;
}
