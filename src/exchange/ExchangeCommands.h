// Plugs import, export and mail-merge data into every address window.
#pragma once

void InstallExchange();
