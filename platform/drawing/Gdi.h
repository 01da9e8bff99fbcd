#pragma once
// The drawing services as plain functions on handles, for code that holds an HDC (measuring
// on an attribute context, for instance). CDC's members do the same work.

#include "platform/drawing/GdiTypes.h"

// a * b / c rounded half away from zero, computed in 64 bits; -1 when c is 0 or the result
// does not fit in an int.
int MulDiv(int a, int b, int c);

HGDIOBJ GetStockObject(int index);
BOOL DeleteObject(HGDIOBJ object);
int GetObject(HGDIOBJ object, int count, void* buffer);
UINT GetObjectType(HGDIOBJ object);
HFONT CreateFontIndirect(const LOGFONT* logFont);
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, UINT objectType);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);
int GetDeviceCaps(HDC dc, int index);
BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int count, LPSIZE size);
// Also the cumulative width after each character (partialWidths, count entries, may be null)
// and how many leading characters fit in maxExtent pixels (fit, may be null): what an edit
// control needs to place a caret or hit-test a click.
BOOL GetTextExtentExPoint(HDC dc, LPCSTR text, int count, int maxExtent, LPINT fit,
                          LPINT partialWidths, LPSIZE size);
BOOL GetTextMetrics(HDC dc, LPTEXTMETRIC metrics);
int FillRect(HDC dc, LPCRECT rect, HBRUSH brush);
int DrawText(HDC dc, LPCSTR text, int count, LPRECT rect, UINT format);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc,
            DWORD rop);
