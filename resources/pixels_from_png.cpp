// Writes a PNG's pixels as they are drawn (premultiplied ARGB, one 32-bit
// word per pixel in this machine's byte order) after a small header, for a
// picture the program must show without decoding anything:
//   "SANSUPIX", width and height as 32-bit words, then the rows.
// Run at build time, on the machine whose programs read the result.
//   sansu_pixels_from_png in.png out.pixels
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s in.png out.pixels\n", argv[0]);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    const quint32 size[2] = {quint32(image.width()), quint32(image.height())};
    bool written = out.write("SANSUPIX", 8) == 8
        && out.write(reinterpret_cast<const char*>(size), sizeof size) == qint64(sizeof size);
    const qint64 row = qint64(image.width()) * 4;
    for (int y = 0; written && y < image.height(); ++y)
        written = out.write(reinterpret_cast<const char*>(image.constScanLine(y)), row) == row;
    if (!written || !out.flush()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        out.remove();
        return 1;
    }
    return 0;
}
