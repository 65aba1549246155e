#pragma once
// The buttons of the big map's quest details panel and its confirmation dialogue.
enum class QuestDetailsButtonType { BACKTOGP = 0, START = 1, ABORT = 2, RESTART = 3, CONFIRMABORT = 4, CONFIRMRESTART = 5 };
