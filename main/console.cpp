// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "console.h"

#include <QString>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>

namespace {

// A stream the program was started with, or else the console of the one
// that started it, attached now; nothing where there is neither.
HANDLE Stream(DWORD which)
{
    HANDLE handle = GetStdHandle(which);
    if (handle && handle != INVALID_HANDLE_VALUE)
        return handle;
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return nullptr; // no parent console (ACCESS_DENIED: attached already)
    handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

// A console takes the text as it is; a pipe or a file takes it in the
// process's code page, UTF-8 by the program's manifest, with Windows' line
// ends.
bool Write(HANDLE stream, const QString &text)
{
    QString written = text;
    written.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    DWORD mode = 0;
    DWORD count = 0;
    if (GetConsoleMode(stream, &mode))
        return WriteConsoleW(stream, written.utf16(), static_cast<DWORD>(written.size()), &count,
                             nullptr);
    const QByteArray bytes = written.toLocal8Bit();
    return WriteFile(stream, bytes.constData(), static_cast<DWORD>(bytes.size()), &count,
                     nullptr) &&
           count == static_cast<DWORD>(bytes.size());
}

void Show(DWORD which, const QString &text, UINT icon)
{
    if (HANDLE stream = Stream(which); stream && Write(stream, text))
        return;
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.trimmed().utf16()), L"Quorvane",
                MB_OK | icon);
}

} // namespace

void ShowAnswer(const QString &text)
{
    Show(STD_OUTPUT_HANDLE, text, MB_ICONINFORMATION);
}

void ShowFailure(const QString &line)
{
    Show(STD_ERROR_HANDLE, line + QLatin1Char('\n'), MB_ICONERROR);
}

#else

void ShowAnswer(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

void ShowFailure(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(nullptr);
}

#endif
