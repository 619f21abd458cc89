#pragma once

#include <QByteArray>
#include <cstddef>
#include <optional>

// A download in the temporary folder that has no name there: the system removes it once it is
// closed, also when the program ends by quick_exit, a crash or a kill while it is being written.
class UnnamedTempFile
{
public:
    UnnamedTempFile() = default;
    ~UnnamedTempFile();
    UnnamedTempFile(const UnnamedTempFile &) = delete;
    UnnamedTempFile &operator=(const UnnamedTempFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    bool open();
    bool write(const char *data, size_t n);
    std::optional<QByteArray> readAll() const;

private:
    int m_fd = -1;
};
