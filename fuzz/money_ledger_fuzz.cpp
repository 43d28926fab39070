// A slot's money ledger file ("GAMEA.LED"): read with its slot, and decoded
// on its own. Whatever the file holds, the books the game keeps afterwards add
// up to the loaded money, every value lies in its range, and the views of the
// books can be taken without overflowing.
#include "data/money_ledger.h"
#include "fuzz_common.h"

using namespace bn;

namespace {

// A slot saved with a ledger of a few events, so that the seed is a real file.
void SaveAGameWithItsLedger() {
    ResetLedger();
    for (MoneyCause cause : {MoneyCause::SigningFees, MoneyCause::SponsorFee, MoneyCause::Merchandise}) {
        AddToMoney(-250000, cause);
        AddToMoney(400000, {{MoneyCause::TvIncome, 900000}, {MoneyCause::Wages, -500000}});
        game.month += 0.25;
        game.eventName = "FUZZ SHOW";
        game.cardRatingWord = "GOOD";
        CloseLedgerEvent();
    }
    SaveSlotWithHistories(0);
}

void CheckEvent(const LedgerEvent& e) {
    fuzz::Check(e.quarter >= 4 && e.quarter <= 51);
    fuzz::Check(e.yearIndex >= 0);
    fuzz::Check(e.payPerView <= 1);
    fuzz::Check(e.name.length <= 40 && e.rating.length <= 25);
    for (std::int64_t v : e.sums) fuzz::Check(v >= -kLedgerAmountLimit && v <= kLedgerAmountLimit);
}

void CheckBooks(const MoneyLedger& l) {
    fuzz::Check(l.eventCount >= 0 && l.eventCount <= kLedgerEvents);
    fuzz::Check(l.openQuarter >= 4 && l.openQuarter <= 51);
    fuzz::Check(l.hasLastEvent <= 1);
    for (std::int64_t v : l.open) fuzz::Check(v >= -kLedgerAmountLimit && v <= kLedgerAmountLimit);
    for (const LedgerEvent& e : YearEvents(l)) CheckEvent(e);
    if (LastEvent(l) != nullptr) CheckEvent(*LastEvent(l));
    // The panel's views of any books the reader accepts.
    (void)Total(MonthSoFar(l));
    (void)Total(YearSoFar(l));
    (void)LedgerMoney(l);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Enter("GAMEA.LED", SaveAGameWithItsLedger);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("GAMEA.LED", data, size);
    game = GameState{};
    fuzz::Check(fuzz::Guard([] { LoadSlot(0); }));
    CheckBooks(Ledger());
    fuzz::Check(LedgerMoney(Ledger()) == game.money);

    const Bytes bytes(data, data + size);
    MoneyLedger decoded;
    if (DecodeLedger(bytes, decoded)) {
        CheckBooks(decoded);
        // What is read is written back the same, and read again the same.
        MoneyLedger again;
        fuzz::Check(DecodeLedger(EncodeLedger(decoded), again));
        fuzz::Check(EncodeLedger(again) == EncodeLedger(decoded));
    } else {
        fuzz::Check(size != kLedgerFileSize);
    }
    return 0;
}
