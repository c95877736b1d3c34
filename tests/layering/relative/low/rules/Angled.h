#pragma once
#include <high/dialogs/Dialog.h>
