AccountForm {}
