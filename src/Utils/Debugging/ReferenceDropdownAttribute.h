#pragma once

/// Asks an inspector to offer a choice of classes for a member.
struct ReferenceDropdownAttribute {};
