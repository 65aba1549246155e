#pragma once
// What a side quest reports when it changes: started, completed or failed.
enum class AnalyticEventType { Started = 1, Completed = 2, Failed = 3 };
