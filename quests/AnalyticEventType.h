#pragma once
// What a side quest reports when it changes: nothing, started, completed or failed.
enum class AnalyticEventType { None = 0, Started = 1, Completed = 2, Failed = 3 };
