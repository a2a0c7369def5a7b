#pragma once

// The main window as tests, benchmarks and tools see it: its small public API (session(), log(),
// settings(), dialogs(), recorder(), trendSamples(), the windows it hands out, showTrends()) and
// its controls, each found by its objectName. Nothing else names the window's class or header.

#include "app/aboutdialog.h"
#include "app/comparewindow.h"
#include "app/mainwindow.h"
#include "controls.h"
#include "device/logrecorder.h"
#include "trend/trendwindow.h"

using AppWindow = MainWindow;
