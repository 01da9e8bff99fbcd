/*
 * Ties the box to the layout that RegisterAppResources stores under IDD_ABOUTBOX.
 */
#include "app/AboutDialog.h"

#include "app/Resource.h"

CAboutDialog::CAboutDialog() : CDialog(IDD_ABOUTBOX) {}
