// Gives back the room for growth that a database's value stores keep once it has been filled
// record by record (an import): the stores' blocks and what they read stay as they are.
#pragma once

class cDB;

// Every text and other variable-length field's store, and every computed field's, fitted as
// cIB::IB_Fit does; every fixed-size field's line table fitted as cVLT::VLT_Fit does.
void DB_Fit_Value_Stores(cDB* db);
