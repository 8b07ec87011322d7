/*
 * Checks the way from table text to the game's configuration, first the reading of rows and then
 * their grouping by the loader. Test tables are written over the shipped ones, and Load rebuilds
 * the configuration from scratch. Faults are not thrown out of Load but logged with file, line and
 * column, so the tests read them from the error list.
 */
#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/GameConfigs/Loaders/ResourceConfigsLoader.h"
#include "GameModel/GameConfigs/Readers/CSVFileReader.h"
#include "GameModel/PlayerData/Player.h"
#include "Support/EngineTest.h"
#include "Utils/EngineUtils/Saves/JsonValue.h"

namespace GameModel::GameConfigs {
namespace {

using namespace testing;
using DTO::UpgradesDTO;

TEST(CsvTest, ColumnsFindTheirFieldsInATableSavedByASpreadsheet) {
  // The header has a byte order mark, odd case and spaces, an unknown column and its own column
  // order. The first row has a quoted cell with a comma and doubled quotes, and one cell too many.
  const auto rows = CSVUtils::ReadRecords<UpgradesDTO>(
      "\xEF\xBB\xBF UPGRADEID ,note,value,upgradeLvl\r\n"
      "\"a, \"\"b\"\" c\",x, 0.5 ,-3,extra\r\n"
      "  \r\n"
      "short\r\n");
  ASSERT_THAT(rows, SizeIs(2));
  EXPECT_EQ(rows[0].ToString(),
            "UpgradeId: a, \"b\" c\nTargetItemId: \nTargetPropertyId: \nUpgradeLvl: -3\n"
            "BonusId: \nValue: 0.5");
  EXPECT_EQ(rows[1].Value, 0);
  // The blank line makes no record but still counts, so that the number matches what an editor
  // shows.
  EXPECT_EQ(rows[1].Origin.Line, 4);
}

TEST(CsvTest, RawRowsKeepTheCaseOfNamesAndTellAbsentFromEmpty) {
  // Semicolon and comma both separate cells. The row ends after its second separator-delimited
  // cell, so "English" is empty while "French" is absent.
  const auto rows = CSVUtils::ReadTable("key;English,French\nHi,\n");
  ASSERT_THAT(rows, SizeIs(1));
  EXPECT_THAT(rows[0].Cells,
              ElementsAre(Pair("key", "Hi"), Pair("English", ""), Pair("French", std::nullopt)));
  EXPECT_THAT(CSVUtils::ReadTable("key\n"), IsEmpty());
}

TEST(CsvTest, ATableOfColumnsHasAsManyRecordsAsItsFirstHasCells) {
  // The second record has no cell in the shorter "value" column and keeps the field's default.
  const auto rows =
      CSVUtils::TableToEntries<UpgradesDTO>({{"bonusId", {"a", "b"}}, {"value", {"2"}}});
  EXPECT_THAT(rows, ElementsAre(Field(&UpgradesDTO::Value, 2), Field(&UpgradesDTO::BonusId, "b")));
}

class ConfigsTest : public EngineTest {
 protected:
  void Write(const std::string& table, std::string_view text) {
    WriteAsset("tables/" + table + ".csv", text);
  }
  void Load() {
    // Starting from an empty object keeps results of an earlier Load from hiding a table that was
    // not read this time.
    configs = {};
    Loaders::ResourceConfigsLoader().Load(configs);
  }

  Configs configs;
};

TEST_F(ConfigsTest, TheShippedTablesLoadAndCanBeDumped) {
  Load();
  EXPECT_TRUE(configs.Attributes.Contains(configs.StarterPlayer()->CharacterId));
  const auto dump = Utils::EngineUtils::Saves::JsonValue::Parse(configs.ToJson());
  EXPECT_TRUE(dump.Find("Attributes")->Find("Pistol")->Find("Shot-Scatter"));
  EXPECT_FALSE(dump.Find("ItemsUnlock")->AsObject().empty());
}

TEST_F(ConfigsTest, RowsAreGroupedIntoTheModel) {
  Write("EntityAttributes", "id,attributeId,value,entityType\nA,AI-Id,,Tool\nA,Gem-Amount,2,AI");
  Write("Shops", "shopId,shopItemName,itemPriority,transactionId\nS,Gun,2,late\nS,Gun,1,early");
  Write("TransactionPrices",
        "transactionId,itemId,amount,inventory\nT,Gem,1,Meta\nT,Gem,2,Session");
  Write("LevelGeneration", "levelNumber,levelIds,stageType\n1,[A|B],2\n1,[C],1\n2,Bare,2");
  Write("Inventories", "inventoryId,itemId,itemAmount\nBag,Gem,3\nBag,None,1\nBag,Gem,4");
  Write("Players", "playerId,inventoryId,characterId,currentLevel\nStarterPlayer,Bag,Ninja,3");
  Load();

  // An empty cell is a valid text; a cell that is absent altogether is a fault, as the last loop
  // of the next test shows.
  EXPECT_EQ(Attributes::AI_Id(configs.Attributes.At("A"))->Value, "");
  // For an id with several rows the first entity type counts.
  EXPECT_EQ(configs.EntityTypes.At("A"), "Tool");
  EXPECT_THAT([&] { configs.Shops.At("Nowhere"); },
              ThrowsMessage<Engine::MissingError>(HasSubstr("'Nowhere' in Shops.csv")));

  const auto& gun = configs.Shops.At("S").Entries.At("Gun");
  // The first transaction goes by the order of rows, GetTransaction by priority: "late" stands
  // first although its priority is 2. No row has priority 3, so nothing can be bought with it.
  EXPECT_EQ(gun.GetFirstTransaction(), "late");
  EXPECT_EQ(gun.GetTransaction(1), "early");
  EXPECT_FALSE(gun.CanBePurchased(3));
  // Prices accumulate, but the inventory is that of the last row.
  EXPECT_THAT(configs.TransactionPrices.At("T"), FieldsAre(SizeIs(2), "Session"));

  // Levels are keyed by stageType and not by levelNumber, so key 2 holds the first and third rows.
  EXPECT_THAT(configs.Levels.At(2)[0].LevelSet, ElementsAre("A", "B"));
  EXPECT_THAT(configs.Levels.At(2)[1].LevelSet, IsEmpty()) << "a single id needs its brackets";

  const auto starter = configs.StarterPlayer();
  // The two rows of gems merge into 3 + 4 = 7, and the item "None" is left out.
  EXPECT_THAT(starter->GlobalInventory.Items(), SizeIs(1));
  EXPECT_EQ(starter->Gems()->Amount(), 7);
  EXPECT_EQ(starter->Session.PendingLevel, 3);
}

TEST_F(ConfigsTest, AFaultNamesItsPlaceAndEndsTheLoadingAtItsTable) {
  struct Case {
    const char *table, *text, *error;
  };
  // Last table first, since each fault stays in place.
  for (const Case& c : {
           Case{"ItemsUnlock", "unlockItem",
                "ItemsUnlock.csv:1: CSV file is empty or missing data."},
           {"LevelInfo", "levelType,levelId\nHard", "LevelInfo.csv:2: column 'levelId'"},
           {"Localization", "LocalizationKey\nA", "Localization.csv:2: column 'localizationKey'"},
           {"Localization", "localizationKey\nA\nA",
            "Localization.csv:3: column 'localizationKey'"},
           {"Players", "playerId,inventoryId\nP,Sack", "Players.csv:2: column 'inventoryId'"},
           {"EnemyRewards", "characterId\nA\n\nA", "EnemyRewards.csv:4: column 'characterId'"},
           {"EnemyRewards", "characterId,coinReward\nA,100000",
            "EnemyRewards.csv:2: column 'coinR"},
           {"Inventories", "itemAmount\n1.5", "Inventories.csv:2: column 'itemAmount': '1.5'"},
           {"TransactionPrices", "itemId,amount\nGem,", "TransactionPrices.csv:2: column 'amount'"},
           {"LevelGeneration", "levelNumber,levelIds\n1,[A]\n3,[B]",
            "LevelGeneration.csv:3: column"},
           {"Shops", "shopId,shopItemName,transactionId\nS,A,T\nS,A,U",
            "Shops.csv:3: column 'itemPriority'"},
       }) {
    SCOPED_TRACE(c.table);
    Write(c.table, c.text);
    Load();
    // Exactly one error is expected although the faults of earlier cases are still on disk:
    // loading stops at the first faulty table and never gets to them.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(c.error)));
    EXPECT_FALSE(configs.Attributes.empty());
    // This table is loaded last, so it stays empty whichever table fails, while the attributes,
    // loaded first, are there.
    EXPECT_TRUE(configs.ItemsUnlock.empty());
  }
  EXPECT_EQ(configs.StarterPlayer(), configs.StarterPlayer());

  // The first row lacks its value cell. Since this table precedes all others, its fault hides
  // every one left behind by the loop above.
  for (const std::string row : {"Guard,AI-Id", "Gun,Shot-ProjectilesPerShot,100000"}) {
    Write("EntityAttributes", "id,attributeId,value\n" + row);
    Load();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("EntityAttributes.csv:2: column 'value'")));
  }
}

TEST_F(ConfigsTest, AFailedReadLeavesTheThreadsLocaleAsItWas) {
  // A null argument only queries the locale of this thread and changes nothing.
  const locale_t before = uselocale(nullptr);
  EXPECT_THAT([] { Readers::CSVResourceReader().ReadCsvTable("Nowhere"); },
              ThrowsMessage<Engine::MissingError>(HasSubstr("Nowhere")));
  EXPECT_EQ(uselocale(nullptr), before);
}

TEST_F(ConfigsTest, TheFileReaderSplitsAtEveryComma) {
  WriteAsset("Configs/Resources/CSV/Plain.csv", "upgradeId,bonusId\n\"a, b\"\n");
  WriteAsset("Configs/Resources/CSV/Empty.csv", "");
  const Readers::CSVFileReader reader;
  // Quotes mean nothing to this reader: the cell breaks into "\"a" and " b\"". Records keep the
  // space before b, while the raw table below trims it.
  EXPECT_THAT(reader.ReadCsvRecords<UpgradesDTO>("Plain"),
              ElementsAre(Field(&UpgradesDTO::BonusId, " b\"")));
  EXPECT_EQ(reader.ReadCsvTable("Plain").at(0).Cells.At("bonusId"), "b\"");
  EXPECT_THROW(reader.ReadCsvTable("Empty"), Engine::DataError);
}

}  // namespace
}  // namespace GameModel::GameConfigs
