#pragma once
// Resource and command identifiers of the demonstration program.

#include "platform/base/WinTypes.h"

inline constexpr UINT IDM_ABOUTBOX = 0x0010;  // system-menu command of the About item
inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDS_ABOUTBOX = 101;
inline constexpr UINT IDD_MAIN = 102;
inline constexpr UINT IDI_MAIN = 128;
inline constexpr UINT IDB_DROPARROW = 129;
inline constexpr UINT IDC_DATE = 1000;
inline constexpr UINT IDC_TIME = 1001;
