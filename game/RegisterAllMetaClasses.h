// The start-up registration of every reflected class, in one fixed order.
#pragma once

namespace ZENDAR
{
// Idempotent: each registration makes its record once, so a second call changes nothing.
void RegisterAllMetaClasses();
} // namespace ZENDAR
