/*
 * Names the two currencies in which shop items and boosters are priced.
 */
#pragma once

enum class CurrencyType { coins, gems };
